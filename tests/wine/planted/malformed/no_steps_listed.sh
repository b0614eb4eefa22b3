#!/bin/sh
# expect: malformed.sh: the runner listed no steps:
# malformed.sh with a runner whose --steps prints nothing: {steps} would stand for nothing, so it
# must fail before it plays a row. Its command is the player less its table; the Wine program
# here is a stand-in that prints nothing at all.
printf '#!/bin/sh\nexit 0\n' >wine-run.sh
chmod +x wine-run.sh
printf 'frames ten|frames needs a whole number of 0 or more, not "ten"\n' >table.txt
exec "$1" "$2" "$PWD/wine-run.sh" "$4" "$5" table.txt
