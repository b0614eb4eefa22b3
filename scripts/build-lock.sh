# shellcheck shell=sh
# build-lock.sh: sourced by ./build.sh, ./test.sh and ./bench.sh, in the checkout's root, once
# their arguments are checked and the packages are there. "lock_build NAME COMMAND" takes
# the lock on the checkout's build folder (build/run.lock, with flock), so that one run at a time
# builds and tests there. The holder writes its COMMAND and pid into the lock file; a second run
# says which run it waits for, waits until that one ends, then goes on. The lock is held on file
# descriptor 9 until the script ends, and by any child still running then: what starts Wine,
# whose server outlives the run by seconds, is started with 9>&-, so that the lock ends with it.
lock_build() {
  command -v flock >/dev/null ||
    { echo "$1: flock is missing: apt-get install util-linux" >&2; exit 1; }
  mkdir -p build
  exec 9>>build/run.lock
  # The file names the last run that took the lock, which may have ended long ago: the holder
  # writes its line only just after it takes the lock. So the line is the holder's only while
  # its pid lives; until then, for 5 s at most, the holder's own line is waited for.
  lock_tries=0
  while ! flock -n 9; do
    holder=$(cat build/run.lock)
    lock_pid=${holder##*(pid }
    lock_pid=${lock_pid%)}
    alive=""
    case $lock_pid in
      "" | *[!0-9]*) ;;
      *) kill -0 "$lock_pid" 2>/dev/null && alive=yes ;;
    esac
    if [ -n "$alive" ] || [ $lock_tries -ge 50 ]; then
      [ -n "$alive" ] || holder=""
      echo "$1: waiting for ${holder:-another run}, which is using $PWD/build;" \
        "going on when it ends" >&2
      flock 9
      echo "$1: that run has ended; going on" >&2
      break
    fi
    sleep 0.1
    lock_tries=$((lock_tries + 1))
  done
  echo "$2 (pid $$)" >build/run.lock
}
