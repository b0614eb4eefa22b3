# expect: planted-coverage: tests/release/zip-faults-test.sh yields no expected message
# patches: tests/release/zip-faults-test.sh
# The table of faults planted in copies of the zip has lost its rows: the check must fail,
# rather than take no expected message from it.
/<<'TABLE'$/,/^TABLE$/{
  /<<'TABLE'$/b
  /^TABLE$/b
  d
}
