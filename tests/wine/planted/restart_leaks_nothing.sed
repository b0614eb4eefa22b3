# expect: FAIL at restart_leaks_nothing.txt:21: heap in use is @ANY@ bytes, 85 since the mark
# The notice text kept alive across the charge's wait: a restart inside the notice drops the
# script's stack there, and the text is never freed.
s/^  noticeUp = 1;/  const std::string shown = noticeText(balance >= sum, dollars);\
&/
