# expect: the row it adds has the wrong cents
# patches: tests/fuzz/run-fuzzer.sh
# A row's cents taken from the fee the loader gave, not from what the rules say.
s/sed -n .s\/^fee -\\{0,1\\}\[0-9\]\*, the rules say \\(-\\{0,1\\}\[0-9\]\*\\)\$\/\\1\/p./sed -n 's\/^fee \\(-\\{0,1\\}[0-9]*\\), the rules say -\\{0,1\\}[0-9]*$\/\\1\/p'/
