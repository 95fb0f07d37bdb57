#pragma once
// "-suggest" hands the code analyzer its suggestion flag once the command
// line has been read in full.

void requestAnalyzerSuggestions();
