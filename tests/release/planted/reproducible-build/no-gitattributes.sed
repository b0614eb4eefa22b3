# expect: the second build failed (its output is above)
# patches: .gitattributes
# against: the pair's first build
# A tree whose .gitattributes says nothing, as one without it, which Git for Windows then checks
# out with CR LF line ends, so that its scripts cannot run: the second build, from that tree,
# against the pair's first.
d
