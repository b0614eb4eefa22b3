# expect: wine-run.sh cannot start Wine in its prefix from a checkout at @CMAKE_BINARY_DIR@/test-folders/release.reproducible-build.catches.prefix-unquoted/tests/camp (copy) [1] 'x' & $HOME é ı
# patches: tests/wine/wine-run.sh.in
# step: tests
# A wine-run.sh that takes the build folder in double quotes, where the shell reads the $HOME of
# its path. It builds nothing: configuring the test tree makes wine-run.sh.
s|^export WINEPREFIX=.*|export WINEPREFIX="@CMAKE_BINARY_DIR@/wineprefix"|
