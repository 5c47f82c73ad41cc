// Names that the current model keeps for its files: the model and body file
// extensions, the parameter file name and the temporary directory, and the
// model's warning callback. Texts cross in the current character-set mode
// and are kept in the ANSI code page.
#ifndef AX_MODEL_FILES_H
#define AX_MODEL_FILES_H

#include "vuq_access/model_data/ax_ModelQox3Entity.h"

struct _AX_MODEL;

// 10 "NULL Input" for null, 1 "Extention is too long" for 260 bytes or more.
int ax_SetFileExtension(const char* acExtension);
int ax_SetFileExtensionForBody(const char* acExtension);
// Into a buffer of 260 bytes; 1 "NULL pointer" for a null buffer.
int ax_GetFileExtension(char* acExtension);
int ax_GetFileExtensionForBody(char* acExtension);
// "acName != 0" or "Too long file name" (260 bytes or more): 99.
int ax_SetParamFileName(const char* acName);
int ax_SetTempDirectory(const char* acName);
// Into a buffer of 260 bytes; 99 when it does not fit.
int ax_GetParamFileName(char* acName);
int ax_GetTempDirectory(char* acName);

// The model's warning callback (a null function switches it off). 99 for a
// null model; each output of the getter is written only when given.
int ax_SetModelWarningMessageCallback(_AX_MODEL* pzModel, AX_WARNING_MESSAGE_CALLBACK pfCallback, void* pUserData);
int ax_GetModelWarningMessageCallback(const _AX_MODEL* pzModel, AX_WARNING_MESSAGE_CALLBACK* ppfCallback,
                                      void** ppUserData);

// Terminates the model's attribute id index table.
int ax_TerminateModelAttrIndex(_AX_MODEL* pzModel);
// ax_GetModelTolerance on the current model.
int ax_GetTolByIndex(int iIndex, double* pdTol);

#endif
