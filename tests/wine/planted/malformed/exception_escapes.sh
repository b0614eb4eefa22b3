#!/bin/sh
# expect: for: frames ten, steps were played or an exception escaped:
# malformed.sh with a runner that names the malformed line, then ends on an exception that
# escaped it: it must fail. Its command is the player less its table; the Wine program here is a
# stand-in.
cat >wine-run.sh <<'RUN'
#!/bin/sh
[ "$2" = --steps ] && { echo "  frames N  play N frames"; exit 0; }
printf '%s\n' 'bad.txt:2: frames needs a whole number of 0 or more, not "ten"' \
  "terminate called after throwing an instance of 'std::out_of_range'"
exit 3
RUN
chmod +x wine-run.sh
printf 'frames ten|frames needs a whole number of 0 or more, not "ten"\n' >table.txt
exec "$1" "$2" "$PWD/wine-run.sh" "$4" "$5" table.txt
