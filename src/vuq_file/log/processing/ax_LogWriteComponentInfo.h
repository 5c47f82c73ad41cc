// The object-model view of the processing log (version 3):
// ComponentInfoList (every component with its representations and
// occurrence trees) and ModelInfoList (the occurrence structure from the top
// components down, split by compared model when difference information is
// asked for).
#ifndef AX_LOG_WRITE_COMPONENT_INFO_H
#define AX_LOG_WRITE_COMPONENT_INFO_H

struct AX_XML_LOG_CONFIG;

// 0, or 99 (also after the list was closed when a component failed).
int ax_LogWriteComponentInfoAll(const AX_XML_LOG_CONFIG* pzConfig);
// 0, or 99 (also after the list was closed when a tree failed).
int ax_LogWriteModelList(const AX_XML_LOG_CONFIG* pzConfig);

#endif
