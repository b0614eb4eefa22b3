# shellcheck shell=sh
# source-files.sh: sourced by ./test.sh, tree-state.sh and the checks that look for the source's
# own files, so that they find the same files in a clone and in the source without .git (a
# "Download ZIP", a release's source archive).
#
# in_checkout DIR: true if DIR is the top of a git checkout. A folder inside another checkout,
# but no checkout of its own (an archive unpacked there), is none.
# source_files DIR: the source's files, one a line, by their paths from DIR, sorted as bytes: in
# a checkout those git tracks (untracked files are no sources); elsewhere every file but those
# of the folders that .gitignore keeps out (the build, the release folder and the release
# step's passing dist.new/ and dist.old/) and of a .git that git cannot use. Exit status
# non-zero if they cannot be listed.
# shell_scripts DIR: those of them that are shell scripts, the same way: each named *.sh, and
# each whose first line runs sh or bash ("#!/bin/sh", "#! /usr/bin/env bash -e"), whatever its
# name. What ShellCheck checks, the arguments check holds to its rows and the report-coverage
# check reads.
in_checkout() {
  source_files_prefix=$(git -C "$1" rev-parse --show-prefix 2>/dev/null) &&
    [ -z "$source_files_prefix" ]
}
source_files() {
  if in_checkout "$1"; then
    git -C "$1" -c core.quotePath=false ls-files
    return
  fi
  source_files_list=$(cd "$1" && find . \( -path ./.git -o -path ./build -o -path ./dist -o \
    -path ./dist.new -o -path ./dist.old \) -prune -o -type f -print) || return 1
  printf '%s' "$source_files_list" | sed 's|^\./||' | LC_ALL=C sort
}
shell_scripts() {
  shell_scripts_list=$(source_files "$1") || return 1
  printf '%s\n' "$shell_scripts_list" | while IFS= read -r shell_scripts_file; do
    case $shell_scripts_file in
      '') ;;
      *.sh) printf '%s\n' "$shell_scripts_file" ;;
      *) if head -n 1 -- "$1/$shell_scripts_file" 2>/dev/null | LC_ALL=C grep -qE \
        '^#![[:space:]]*/(usr/)?bin/(env[[:space:]]+)?(ba)?sh([[:space:]]|$)'; then
        printf '%s\n' "$shell_scripts_file"
      fi ;;
    esac
  done
}
