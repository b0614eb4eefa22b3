# expect: the second build failed (its output is above): @CMAKE_BINARY_DIR@/test-folders/release.reproducible-build.catches.no-gitattributes/second/camp (copy) [1] 'x' & $HOME é ı
# patches: .gitattributes
# against: the pair's first build
# A tree whose .gitattributes says nothing, as one without it, which Git for Windows then checks
# out with CR LF line ends, so that its scripts cannot run: the second build, from that tree,
# against the pair's first.
d
