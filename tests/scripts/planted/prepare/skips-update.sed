# expect: FAILED: row 0|yes|-|zip=install ok installed,git=deinstall ok config-files: the apt-get calls "apt-get install -y git", not "apt-get update;apt-get install -y git"
# patches: scripts/prepare.sh
# Packages installed without apt-get update first: on a fresh machine, whose package lists are
# empty, apt-get then finds none of them.
/^\${sudo}apt-get \$lock update ||$/,/^  tell "apt-get update failed/d
