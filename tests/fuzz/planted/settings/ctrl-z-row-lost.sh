#!/bin/sh
# expect: lacks the rows CtrlZEndsTheFile of
# patches: settings-seeds
# The seeds without the row played only under Wine that alone holds a Ctrl-Z. Run by plant.sh
# in its copy, given the seeds.
rm "$1/CtrlZEndsTheFile"
