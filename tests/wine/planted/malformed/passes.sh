#!/bin/sh
# expect: PASSED, but should not: frames ten
# malformed.sh with a runner that names the malformed line, yet plays on and passes: it must fail.
# Its command is the player less its table; the Wine program here is a stand-in for that runner.
cat >wine-run.sh <<'RUN'
#!/bin/sh
[ "$2" = --steps ] && { echo "  frames N  play N frames"; exit 0; }
printf '%s\n' 'bad.txt:2: frames needs a whole number of 0 or more, not "ten"' 'scenario passed'
RUN
chmod +x wine-run.sh
printf 'frames ten|frames needs a whole number of 0 or more, not "ten"\n' >table.txt
exec "$1" "$2" "$PWD/wine-run.sh" "$4" "$5" table.txt
