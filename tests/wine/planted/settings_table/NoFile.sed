# expect: NoFile, but: cash is 2147483647, expected 2147478647
# A settings file that cannot be opened taken for one that sets no fee: the fee drops to 0
# instead of staying as it was.
s/^  std::string line;/  if (!file.is_open()) dailyMaintenanceCost = 0;\
&/
