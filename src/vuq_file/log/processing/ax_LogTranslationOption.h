// The translation options of a run: every option read from the
// configuration file, kept as name and value texts in the order read on an
// attribute of type 32 of the current model ("$trans_options" array), until
// the processing log writes them.
#ifndef AX_LOG_TRANSLATION_OPTION_H
#define AX_LOG_TRANSLATION_OPTION_H

// Appends one option (texts in the current character-set mode). 0, or 99.
int ax_LogTranslationOption(const char* acName, const char* acValue);

#endif
