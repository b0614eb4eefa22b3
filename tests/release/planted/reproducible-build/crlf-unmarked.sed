# expect: Git for Windows checks out other bytes than the source's of: tests/wine/scenarios/editor_saved.txt (a file that must keep its bytes is marked -text in .gitattributes)
# patches: .gitattributes
# step: tests
# The scenario saved with CR LF no longer marked: git's add turns its line ends into LF.
\|^tests/wine/scenarios/editor_saved\.txt -text$|d
