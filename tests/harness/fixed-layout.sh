#!/bin/sh
# fixed-layout.sh [--] COMMAND...: runs COMMAND with address randomisation off (setarch -R), so
# that where things land in memory is the same on every run; where the system refuses that, it
# says so on standard error and runs COMMAND as it is. Its callers say why they need it.
usage() {
  echo "Usage: fixed-layout.sh [--] COMMAND..."
  echo "Runs COMMAND with address randomisation off (setarch -R); where the system refuses"
  echo "that, says so on standard error and runs COMMAND as it is."
}
case ${1:-} in
  --) shift ;;
  --help | -h) usage; exit 0 ;;
  -*) echo "fixed-layout.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
[ $# -ge 1 ] || { usage >&2; exit 2; }
fixed="setarch $(uname -m) -R"
if $fixed true 2>/dev/null; then
  exec $fixed "$@"
fi
echo "fixed-layout.sh: $fixed is refused here; addresses vary from run to run" >&2
exec "$@"
