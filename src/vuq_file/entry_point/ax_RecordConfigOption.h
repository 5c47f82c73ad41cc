// Typed readers of one configuration-file key that also record the option
// read in the translation options of the processing log. configFile, when
// not null, becomes the configuration file first. Results: 0 found (and
// recorded); -1 not found; -2 an empty value (numeric and colour readers;
// the output is unchanged); -3 a colour that is not "(r,g,b)"; the lookup
// codes above 0 (1 no file, 2 cannot be opened, 3 bad arguments); 101 a null
// section, key or output ("NULL pointer"); 102 the recording failed; 23 the
// colour conversion failed; 31 / 32 the first / second number missing.
#ifndef AX_RECORD_CONFIG_OPTION_H
#define AX_RECORD_CONFIG_OPTION_H

// *value: a new text, freed by the caller with ax_free; null unless 0.
int ax_RecordConfigOptionText(const char* acConfigFile, const char* acSection, const char* acKey, char** pacValue);
int ax_RecordConfigOptionTextBuffer(const char* acConfigFile, const char* acSection, const char* acKey, int nSize,
                                    char* acBuffer);
int ax_RecordConfigOptionTextBuffer1024(const char* acConfigFile, const char* acSection, const char* acKey,
                                        char* acBuffer);
int ax_RecordConfigOptionInt(const char* acConfigFile, const char* acSection, const char* acKey, int* piValue);
int ax_RecordConfigOptionLong(const char* acConfigFile, const char* acSection, const char* acKey, int* piValue);
int ax_RecordConfigOptionDouble(const char* acConfigFile, const char* acSection, const char* acKey, double* pdValue);
int ax_RecordConfigOptionDoubleDouble(const char* acConfigFile, const char* acSection, const char* acKey,
                                      double* pdFirst, double* pdSecond);
int ax_RecordConfigOptionColor(const char* acConfigFile, const char* acSection, const char* acKey, int* piColor);
// Each output may be null.
int ax_RecordConfigOptionColor2(const char* acConfigFile, const char* acSection, const char* acKey, int* piRed,
                                int* piGreen, int* piBlue);

#endif
