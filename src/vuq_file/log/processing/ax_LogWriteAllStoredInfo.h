// The final write of a run into the open processing log: error attributes
// become error records, the bodies' log entities are prepared, and the
// sections of the run are written in their fixed order (ProcessInfo, the
// structure sections of the log version, ResultSummary, FreeEdges). Where
// the model's data are in the other generation than the log's, they are
// converted for the write and back afterwards, also when a step between the
// two conversions fails.
#ifndef AX_LOG_WRITE_ALL_STORED_INFO_H
#define AX_LOG_WRITE_ALL_STORED_INFO_H

struct AX_XML_LOG_CONFIG;

// With a configuration of six zeros; 99 after an exception.
int ax_LogWriteAllStoredInfo();
// 0, or the code of the failed step: 11 error attributes, 12 bodies;
// version 1/2: 21 to 27; version 3: 31 to 35; 90 a version above 3; 99.
int ax_LogWriteAllStoredInfo2(const AX_XML_LOG_CONFIG* pzConfig);

// The model-generation conversions the write uses (replaceable so that
// tests can watch them and make them fail). Null members are the kernel's.
struct AX_LOG_GENERATION_CONVERTERS {
    int (*pfAttributeV2ToV3)();
    int (*pfAttributeV3ToV2)();
    int (*pfOccTreeToV2Assembly)();
    int (*pfCleanQox2Assembly)();
};
// Sets the conversions and returns the ones set before.
AX_LOG_GENERATION_CONVERTERS ax_LogSetGenerationConverters(const AX_LOG_GENERATION_CONVERTERS& zConverters);

#endif
