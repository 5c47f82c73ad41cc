// The part properties of a legacy body, assembly or the model, one getter
// and one setter each. The fifteen text properties are kept as note
// attributes of the element's format-3 element for attribute use (a body's
// component, an assembly's component, the model's own component); only
// "DESCRIPTION", "NFNAME" and "TFNAME" are allowed on the model. The three
// native-file values are 64-bit integer properties of the component or the
// model.
//
// Buffer getters: 0 with the text (at most 259 bytes, trailing white space
// removed) in a buffer of at least 260 bytes; -1 when absent (empty text);
// 99 after a failure. Allocated getters: 0 with a new text (lines joined by
// "\n") that the caller frees with ax_free; -1 with null when absent; 99.
// Text setters never overwrite: 0 when written (or the same single-line text
// is there), -1 when the property is already set; 99 after a failure.
// Native-file accessors: the result of the format-3 accessor, or 99.
#ifndef AX_HANDLE_PART_PROPERTY_H
#define AX_HANDLE_PART_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int ax_GetBinName(AX_ELEMENT* pzElement, char* acText);
int ax_SetBinName(AX_ELEMENT* pzElement, const char* acText);
int ax_GetChangeHistory(AX_ELEMENT* pzElement, char** ppText);
int ax_SetChangeHistory(AX_ELEMENT* pzElement, const char* acText);
int ax_GetConfigName(AX_ELEMENT* pzElement, char* acText);
int ax_SetConfigName(AX_ELEMENT* pzElement, const char* acText);
int ax_GetDescription(AX_ELEMENT* pzElement, char** ppText);
int ax_SetDescription(AX_ELEMENT* pzElement, const char* acText);
int ax_GetMaterialProperty(AX_ELEMENT* pzElement, char* acText);
int ax_SetMaterialProperty(AX_ELEMENT* pzElement, const char* acText);
int ax_GetNativeFileName(AX_ELEMENT* pzElement, char* acText);
int ax_SetNativeFileName(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartComment(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartComment(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartDefinition(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartDefinition(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartLayer(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartLayer(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartNameProperty(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartNameProperty(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartNumberProperty(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartNumberProperty(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartRevisionProperty(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartRevisionProperty(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartSource(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartSource(AX_ELEMENT* pzElement, const char* acText);
int ax_GetPartVersionProperty(AX_ELEMENT* pzElement, char* acText);
int ax_SetPartVersionProperty(AX_ELEMENT* pzElement, const char* acText);
int ax_GetTargetFileName(AX_ELEMENT* pzElement, char* acText);
int ax_SetTargetFileName(AX_ELEMENT* pzElement, const char* acText);

// "$NFCreatedTime", "$NFLastWriteTime", "$NFSize".
int ax_GetNativeFileCreatedTime(AX_ELEMENT* pzElement, int64_t* piValue);
int ax_SetNativeFileCreatedTime(AX_ELEMENT* pzElement, int64_t iValue);
int ax_GetNativeFileLastWriteTime(AX_ELEMENT* pzElement, int64_t* piValue);
int ax_SetNativeFileLastWriteTime(AX_ELEMENT* pzElement, int64_t iValue);
int ax_GetNativeFileSize(AX_ELEMENT* pzElement, int64_t* piValue);
int ax_SetNativeFileSize(AX_ELEMENT* pzElement, int64_t iValue);

#endif
