#pragma once
// The two options both programs answer before anything else: --help and --version.

namespace kel {

// When the only argument is --help or --version, prints `usage` (which ends with a line
// break) or "PROGRAM VERSION" to standard output and returns true: the caller exits with 0.
// `usage` is looked up in the translator's context "kel::CommandLine" (the caller marks it
// with QT_TRANSLATE_NOOP); a text the translator does not know is printed as it is.
bool AnswerHelpOrVersion(int argc, char** argv, const char* program, const char* usage);

} // namespace kel
