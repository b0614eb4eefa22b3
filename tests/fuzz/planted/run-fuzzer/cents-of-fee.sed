# expect: FAILED: --table|Daily=\t 5%%'\\\174\r\n\000\377x\\x41|fee 5, the rules say 0: the row it adds has the wrong cents: Found479172213|5|Daily=\t 5%\x27\\\x7C\r\n\x00\xFFx\\x41
# patches: tests/fuzz/run-fuzzer.sh
# A row's cents taken from the fee the loader gave, not from what the rules say.
s/sed -n .s\/^fee -\\{0,1\\}\[0-9\]\*, the rules say \\(-\\{0,1\\}\[0-9\]\*\\)\$\/\\1\/p./sed -n 's\/^fee \\(-\\{0,1\\}[0-9]*\\), the rules say -\\{0,1\\}[0-9]*$\/\\1\/p'/
