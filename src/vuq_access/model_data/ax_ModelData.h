// Data of the model record: tolerances, CAD ids and product id, units,
// versions, file names and open files, texts, execution figures, its element
// lists and the link to its format-3 model session. Some values are fields
// of the record, others properties of the model's property owner (the
// session's): a caller only sees the default of an absent property.
//
// Getters return 1 for a null model and 2 for a null output ("NULL input");
// setters 1 for a null model. A handle of another kind is refused like a
// null one ("Invalid model"), never read as a model. Functions that check
// their arguments by assertion return 99 with the failed check instead, and
// so does every property accessor of a model without format-3 model.
#ifndef AX_MODEL_DATA_H
#define AX_MODEL_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmModelSession.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace vuq {
class KelXmlParserInitializer;
}

// ---- Tolerances ----
// Index 0..15, else 3 "Index is out of range"; indices 5 and 6 answer at
// least tolerance 0.
int ax_GetModelTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol);
// Index 0..15, else 2. Keeps the set consistent: index 2 raises tolerance 0
// to twice tolerance 2; index 8 above tolerance 1 lowers tolerance 0 (then
// clearing 5 and 6) and tolerance 2 (to half the value).
int ax_SetModelTolerance(_AX_MODEL* pzModel, int iIndex, double dTol);
// As stored, without the rules above; the guards that save and restore
// tolerances use them. ax_GetModelStoredTolerance is the same reader.
int ax_GetModelRawTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol);
int ax_SetModelRawTolerance(_AX_MODEL* pzModel, int iIndex, double dTol);
int ax_GetModelStoredTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol);
// The triple the NURBS tolerances take: tolerance 0 x 0.01 (at least 1e-7),
// tolerance 1 (below the square of the first), tolerance 2 (at least the
// first).
int ax_GetModelCalcTolerances(const _AX_MODEL* pzModel, double* adTol);
// Index 0..3; getter 3, setter 2 "Index is out of range" outside.
int ax_GetModelUVTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol);
int ax_SetModelUVTolerance(_AX_MODEL* pzModel, int iIndex, double dTol);
int ax_GetModelTolFitOrg(const _AX_MODEL* pzModel, double* pdTol);
int ax_SetModelTolFitOrg(_AX_MODEL* pzModel, double dTol);
int ax_GetModelTolFitPreProcess(const _AX_MODEL* pzModel, double* pdTol);
int ax_SetModelTolFitPreProcess(_AX_MODEL* pzModel, double dTol);
// The original system's coincidence tolerance, the model's "$OrgCoincTol"
// property (cached key 0): 0.0 when absent; 99 without a format-3 model.
int ax_GetModelTolCoincOrg(_AX_MODEL* pzModel, double* pdTol);
int ax_SetModelTolCoincOrg(_AX_MODEL* pzModel, double dTol);
// The value itself; 0.0 when it cannot be read (reported and cleared).
double ax_GetModelTolCoincOrg2(_AX_MODEL* pzModel);
// "$MinCurveLen": 1e20 when absent; a length of 1e20 or more removes it.
int ax_GetModelShortestCurve(const _AX_MODEL* pzModel, double* pdLength);
int ax_SetModelShortestCurve(_AX_MODEL* pzModel, double dLength);

// ---- CAD ids and product id ----
int ax_GetModelOrgCadId(const _AX_MODEL* pzModel, int32_t* piCadId);
// 5 "invalid original CADID" unless 100 <= id < 500.
int ax_SetModelOrgCadId(_AX_MODEL* pzModel, int32_t iCadId);
int ax_GetModelDstCadId(const _AX_MODEL* pzModel, int32_t* piCadId);
// 5 "invalid target CADID" unless 100 <= id < 500.
int ax_SetModelDstCadId(_AX_MODEL* pzModel, int32_t iCadId);
// No range check.
int ax_GetModelProductId(const _AX_MODEL* pzModel, int32_t* piProductId);
int ax_SetModelProductId(_AX_MODEL* pzModel, int32_t iProductId);

// ---- Units ----
// The unit is a field; the weight unit ("$WeightUnit") and the original
// length unit ("$LengthUnit") are properties that read -1.0 with the result
// -1 when absent.
int ax_GetModelUnit(const _AX_MODEL* pzModel, double* pdUnit);
int ax_SetModelUnit(_AX_MODEL* pzModel, double dUnit);
int ax_GetModelWeightUnit(const _AX_MODEL* pzModel, double* pdUnit);
int ax_SetModelWeightUnit(_AX_MODEL* pzModel, double dUnit);
int ax_GetModelOrgUnit(const _AX_MODEL* pzModel, double* pdUnit);
int ax_SetModelOrgUnit(_AX_MODEL* pzModel, double dUnit);

// ---- Versions and execution figures ----
// Each output of the getters is optional.
int ax_GetModelInputNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4);
int ax_SetModelInputNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4);
int ax_GetModelOutputNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4);
int ax_SetModelOutputNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4);
// The input version's getter and the output version's setter.
int ax_GetModelNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4);
int ax_SetModelNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4);
int ax_GetModelKernelVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4);
int ax_SetModelKernelVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4);
// Version properties: "$ProductProgramVersion", "$OrgCadVersion" and
// "$OrgFileVersion", texts such as "5.0.3"; 0.0.0.0 removes one and is what
// an absent one reads.
int ax_GetModelProductVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4);
int ax_SetModelProductVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4);
int ax_GetModelOrgCadVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4);
int ax_SetModelOrgCadVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4);
int ax_GetModelOrgFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4);
int ax_SetModelOrgFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4);
int ax_GetModelExecutionType(const _AX_MODEL* pzModel, int32_t* piType);
int ax_SetModelExecutionType(_AX_MODEL* pzModel, int32_t iType);
// Getter: 2 for a null first, 3 for a null second output.
int ax_GetModelExecutionTime(const _AX_MODEL* pzModel, int32_t* piDate, int32_t* piTime);
int ax_SetModelExecutionTime(_AX_MODEL* pzModel, int32_t iDate, int32_t iTime);
// The kernel's own share of the run; the same codes.
int ax_GetModelExecutionTimeVUQ(const _AX_MODEL* pzModel, int32_t* piFirst, int32_t* piSecond);
int ax_SetModelExecutionTimeVUQ(_AX_MODEL* pzModel, int32_t iFirst, int32_t iSecond);
// "$NumHealed" and "$AsmInstDisplayMode": 0 when absent.
int ax_GetModelNumExecution(const _AX_MODEL* pzModel, int32_t* pnExecution);
int ax_SetModelNumExecution(_AX_MODEL* pzModel, int32_t nExecution);
int ax_GetModelAsmInstDisplayMode(const _AX_MODEL* pzModel, int32_t* piMode);
int ax_SetModelAsmInstDisplayMode(_AX_MODEL* pzModel, int32_t iMode);

// ---- File names and open files ----
// Names in the current character-set mode, stored in the ANSI code page.
// 99 "%dBytes_owerwrite" when the stored form needs 260 bytes or more (the
// old name stays). The model's file extension is appended unless the name
// holds it already (the write side also leaves names holding ".qox" alone);
// when that would not fit, the name is stored without it, a record
// "Bytes_owerwrite" is pushed and the result is 0.
int ax_SetModelFileNameToRead(_AX_MODEL* pzModel, const char* acName);
int ax_SetModelFileNameToWrite(_AX_MODEL* pzModel, const char* acName);
// Into a buffer of 260 bytes; 99 when the text does not fit.
int ax_GetModelFileNameToRead(const _AX_MODEL* pzModel, char* acName);
int ax_GetModelFileNameToWrite(const _AX_MODEL* pzModel, char* acName);
int ax_GetModelFilePtrToRead(const _AX_MODEL* pzModel, FILE** ppzFile);
// Closes the file it held before.
int ax_SetModelFilePtrToRead(_AX_MODEL* pzModel, FILE* pzFile);
// Stores without closing.
int ax_SetModelFilePtrToRead2(_AX_MODEL* pzModel, FILE* pzFile);
int ax_GetModelFilePtrToWrite(const _AX_MODEL* pzModel, FILE** ppzFile);
int ax_SetModelFilePtrToWrite(_AX_MODEL* pzModel, FILE* pzFile);
// Copies at most 255 bytes and always ends the text.
int ax_GetModelTopFuncName(const _AX_MODEL* pzModel, char* acTopFuncName);
int ax_SetModelTopFuncName(_AX_MODEL* pzModel, const char* acTopFuncName);

// ---- Texts (current character-set mode) ----
// Into an 80-byte buffer; a name of 80 bytes or more is refused (99
// "%dBytes_owerwrite", the excess over 79) and nothing is written.
int ax_GetModelNewTopAssemblyName(const _AX_MODEL* pzModel, char* acName);
int ax_SetModelNewTopAssemblyName(_AX_MODEL* pzModel, const char* acName);
// Into a buffer of nBuffer bytes, cut only between characters.
int ax_GetModelNameToAvoid(const _AX_MODEL* pzModel, int nBuffer, char* acName);
int ax_SetModelNameToAvoid(_AX_MODEL* pzModel, const char* acName);
// Index 0..9 ("Invalid index", 99 otherwise); the getters fill an 88-byte
// buffer and fail with "%dBytes_owerwrite" for a longer text.
int ax_GetModelKernelRecord(const _AX_MODEL* pzModel, int iIndex, char* acComment);
int ax_SetModelKernelRecord(_AX_MODEL* pzModel, int iIndex, const char* acComment);
int ax_GetModelCadRecord(const _AX_MODEL* pzModel, int iIndex, char* acComment);
int ax_SetModelCadRecord(_AX_MODEL* pzModel, int iIndex, const char* acComment);

// ---- Format-3 model ----
// The session held by the model's entity (null when none is stored yet).
// 99 for a null model or output and for a model without entity.
int ax_GetModelQox3Model(const _AX_MODEL* pzModel, mox::KxmModelSessionPtr* ppzQox3Model);
// Holds the session (releasing the previous one) and registers the model's
// event listener with its element-owner event dispatcher.
int ax_SetModelQox3Model(_AX_MODEL* pzModel, const mox::KxmModelSessionPtr& pzQox3Model);
// Initialises the XML parser through the model's initializer (once).
int ax_InitializeModelQox3ParserInitializer(_AX_MODEL* pzModel);
// Copy the initializer's state: the destination is initialised when the
// source is and terminated when it is not.
int ax_GetModelQox3ParserInitializer(const _AX_MODEL* pzModel, vuq::KelXmlParserInitializer* pzInitializer);
int ax_SetModelQox3ParserInitializer(_AX_MODEL* pzModel, const vuq::KelXmlParserInitializer* pzInitializer);
// The meaning code of cached key 0 "$OrgCoincTol", 1 "$Gap" or 2
// "$Uv3dGap"; 99 for another index.
int ax_GetModelCachedPropertyMeaningCode(_AX_MODEL* pzModel, int iIndex, int32_t* piCode);

// ---- Attribute id index table ----
int ax_GetModelAttrIndex(_AX_MODEL* pzModel, AX_INDEX_TABLE** ppzTable);

// ---- Element lists: assemblies (35), attributes (29), bodies (31) ----
// The array is new (ax_free) and may be null for the count alone; 2 for a
// null count, the list function's code when it fails.
int ax_GetModelAllAssembly(_AX_MODEL* pzModel, int* pnAssembly, AX_ELEMENT*** pppAssembly);
int ax_GetModelAllAttribute(_AX_MODEL* pzModel, int* pnAttribute, AX_ELEMENT*** pppAttribute);
int ax_GetModelAllBody(_AX_MODEL* pzModel, int* pnBody, AX_ELEMENT*** pppBody);
// The same bodies in list order, without a block to free; false (and an
// empty list) when they cannot be read.
bool ax_GetModelBodyList(_AX_MODEL* pzModel, std::vector<_AX_BODY*>* pvBody);
// Null for an empty list.
int ax_GetModelFirstAssembly(_AX_MODEL* pzModel, AX_ELEMENT** ppAssembly);
int ax_GetModelFirstAttribute(_AX_MODEL* pzModel, AX_ELEMENT** ppAttribute);
int ax_GetModelFirstBody(_AX_MODEL* pzModel, AX_ELEMENT** ppBody);

#endif
