// The check categories: one record per check id with its threshold, its
// on/off and skip switches and the functions of its check item, kept
// process-wide for the body check, the check items and the log writers.
//
// Process-wide: set on the calling thread outside parallel regions before
// checks run (the setters assert it), only read while they run.
#ifndef CK_CONTROL_ENVIRONMENT_H
#define CK_CONTROL_ENVIRONMENT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// Check ids; also the attribute types of the error records of each check.
enum : int32_t {
    AX_CHECK_CURVE_SHORT = 100,
    AX_CHECK_FACE_SMALL = 101,
    AX_CHECK_EDGE_FREE = 102,
    AX_CHECK_EDGE_MANY_FACES = 103,
    AX_CHECK_EDGE_BAD_DIR = 104,
    AX_CHECK_EDGE_SURFACE_GAP = 105,
    AX_CHECK_UV_CURVE_GAP = 106,
    AX_CHECK_EDGE_TERMINAL_GAP = 107,
    AX_CHECK_EDGE_VERTEX_GAP = 108,
    AX_CHECK_LOOP_GAP = 109,
    AX_CHECK_VERTEX_SURFACE_GAP = 110,
    AX_CHECK_LOOP_SELF_INTERSECT = 111,
    AX_CHECK_LOOPS_INTERSECT = 112,
    AX_CHECK_SURFACE_SELF_INTERSECT = 113,
    AX_CHECK_CURVE_CUSP = 114,
    AX_CHECK_SURFACE_CREASE = 115,
    AX_CHECK_SURFACE_UV_PARALLEL = 116,
    AX_CHECK_EDGE_PASS_POLE = 117,
    AX_CHECK_CURVE_SHORT_SEG = 118,
    AX_CHECK_SURFACE_NARROW_PATCH = 119,
    AX_CHECK_CURVE_MAX_NUM_SEG = 120,
    AX_CHECK_SURFACE_MAX_NUM_PATCH = 121,
    AX_CHECK_SURFACE_BAD_ASPECT_PATCH = 122,
    AX_CHECK_SURFACE_BAD_ASPECT = 123,
    AX_CHECK_RESERVED_124 = 124,
    AX_CHECK_RESERVED_125 = 125,
    AX_CHECK_VERTICES_CONCENTRATED = 126,
    AX_CHECK_EDGES_COINCIDENT_POINT = 127,
    AX_CHECK_EDGES_ACUTE_CONNECTION = 128,
    AX_CHECK_FACES_ACUTE_CONNECTION = 129,
    AX_CHECK_CURVE_SEG_G0 = 130,
    AX_CHECK_CURVE_SEG_G2 = 131,
    AX_CHECK_CURVE_SELF_INT = 132,
    AX_CHECK_CURVE_MAX_ORDER = 133,
    AX_CHECK_CURVE_ANALYTIC = 134,
    AX_CHECK_CURVE_INFLECTION = 135,
    AX_CHECK_CURVE_MIN_CURVATURE_RADIUS = 136,
    AX_CHECK_SURFACE_PATCH_G0 = 137,
    AX_CHECK_SURFACE_PATCH_G2 = 138,
    AX_CHECK_SURFACE_SMALL = 139,
    AX_CHECK_SURFACE_MAX_ORDER = 140,
    AX_CHECK_SURFACE_ANALYTIC = 141,
    AX_CHECK_SURFACE_CREASE_PRECISE = 142,
    AX_CHECK_SURFACE_TWIST = 143,
    AX_CHECK_SURFACE_INFLECTION = 144,
    AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS = 145,
    AX_CHECK_EDGES_G1_CON = 146,
    AX_CHECK_EDGES_G2_CON = 147,
    AX_CHECK_LOOP_MAX_NUM_SEG = 148,
    AX_CHECK_CURVES_DUPLICATE = 149,
    AX_CHECK_SURFACES_DUPLICATE = 150,
    AX_CHECK_FACE_DIR = 151,
    AX_CHECK_FACES_G1_CON = 152,
    AX_CHECK_FACES_G2_CON = 153,
    AX_CHECK_EDGE_CLOSED = 154,
    AX_CHECK_FACE_CLOSED = 155,
    AX_CHECK_LOOP_DIRECTION = 156,
    AX_CHECK_FACE_MULTI_REGION = 157,
    AX_CHECK_BODY_MULTI_VOLUME = 158,
    AX_CHECK_VOLUME_VOID = 159,
    AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH = 160,
    AX_CHECK_SURFACE_UNUSED_PATCH = 161,
    AX_CHECK_CURVES_G1_CON = 162,
    AX_CHECK_CURVES_G2_CON = 163,
    AX_CHECK_CURVE_SMALL_KNOT_GAP = 164,
    AX_CHECK_SURFACE_SMALL_AREA = 165,
    AX_CHECK_SURFACE_PATCH_SMALL_AREA = 166,
    AX_CHECK_SURFACE_SMALL_BND = 167,
    AX_CHECK_SURFACE_PATCH_SMALL_BND = 168,
    AX_CHECK_SURFACE_SMALL_KNOT_GAP = 169,
    AX_CHECK_EDGE_DIR = 170,
    AX_CHECK_FACE_SMALL_AREA = 171,
    AX_CHECK_FACES_DUPLICATE = 172,
    AX_CHECK_SURFACE_MANY_FACES = 173,
    AX_CHECK_SHELL_SELF_INTERSECT = 174,
    AX_CHECK_VERTEX_MANY_EDGES = 175,
    AX_CHECK_SHELL_SMALL_VOLUME = 176,
    AX_CHECK_SHELLS_INTERFERE = 177,
    AX_CHECK_SHELLS_DUPLICATE = 178,
    AX_CHECK_SURFACES_DUPLICATE_EXACTLY = 179,
    AX_CHECK_FACES_DUPLICATE_EXACTLY = 180,
    AX_CHECK_SHELLS_DUPLICATE_EXACTLY = 181,
    AX_CHECK_CURVES_DUPLICATE_EXACTLY = 182,
    AX_CHECK_SHELLS_INTERFERE_IN_BODY = 183,
    AX_CHECK_EDGE_ANALYTIC = 184,
    AX_CHECK_FACE_ANALYTIC = 185,
    AX_CHECK_CURVE_LINEAR_HIGH_DEGREE = 186,
    AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE = 187,
    AX_CHECK_UV3D_SHORT = 188,
    AX_CHECK_UV3D_MAX_NUM_SEG = 189,
    AX_CHECK_UV3D_GAP = 190,
    AX_CHECK_FACE_SMALL_WITH_UV3D = 191,
    AX_CHECK_LOOP_GAP_WITH_UV3D = 192,
    AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D = 193,
    AX_CHECK_EDGE_SMALL_STEP = 194,
    AX_CHECK_VOLUME_SMALL_VOLUME = 195,
    AX_CHECK_FACE_WITH_DEGEN_UVC = 196,
    AX_CHECK_FACE_WITH_ON_BND_UVC = 197,
    AX_CHECK_EDGE_UV_GAP = 198,
    AX_CHECK_BODY_THIN = 199,
    AX_CHECK_THIN_PART = 200,
    AX_CHECK_UV3D_SHORT_SEG = 201,
    AX_CHECK_UV3D_CUSP = 202,
    AX_CHECK_UV3D_SELF_INT = 203,
    AX_CHECK_EDGE_WITHOUT_UV = 204,
    AX_CHECK_EDGE_UV3D_TERMINAL_GAP = 205,
    AX_CHECK_EDGES_FREE_CONNECTED_ARRAY = 206,
    AX_CHECK_FACES_DUPLICATE_PARTLY = 207,
    AX_CHECK_FACE_NARROW_EVERYWHERE = 208,
    AX_CHECK_CURVES_DUPLICATE_PARTLY = 209,
    AX_CHECK_SURFACE_REVERSED_NORMAL = 210,
    AX_CHECK_SURFACE_ZERO_NORMAL = 211,
    AX_CHECK_SURFACES_DUPLICATE_PARTLY = 212,
    AX_CHECK_CURVE_HIGH_DEGREE_CONIC = 213,
    AX_CHECK_VOLUME_ENTIRELY_NARROW = 214,
    AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE = 215,
    AX_CHECK_VERTEX_NON_MANIFOLD = 216,
    AX_CHECK_SHELL_DISCONNECTED = 217,
    AX_CHECK_FACE_PARTLY_SMALL = 218,
    AX_CHECK_FACE_SMALL_IN_UV = 219,
    AX_CHECK_LOOPS_INTERSECT_WITH_UV3D = 220,
    AX_CHECK_ID_END_DUMMY = 221
};

enum : int32_t {
    CK_THRESHOLD_NONE = 0,
    CK_THRESHOLD_LONG = 1,
    CK_THRESHOLD_DOUBLE = 2,
    CK_THRESHOLD_LONG_ARRAY = 3,
    CK_THRESHOLD_DOUBLE_ARRAY = 4
};

enum : int { CK_MAX_THRESHOLD_LONGS = 8, CK_MAX_THRESHOLD_DOUBLES = 4 };
// The message file name: at most 259 bytes and the terminating zero.
enum : int { CK_FILE_NAME_SIZE = 260 };

// A check function takes the body and the threshold of its kind; 0 done,
// 99 an exception reached it (the body check stops), other codes failed.
using CK_CHECK_FUNC_NONE = int (*)(AX_ELEMENT* pzBody);
using CK_CHECK_FUNC_LONG = int (*)(AX_ELEMENT* pzBody, int32_t iThreshold);
using CK_CHECK_FUNC_DOUBLE = int (*)(AX_ELEMENT* pzBody, double dThreshold);
using CK_CHECK_FUNC_LONG_ARRAY = int (*)(AX_ELEMENT* pzBody, const int32_t* aiThreshold);
using CK_CHECK_FUNC_DOUBLE_ARRAY = int (*)(AX_ELEMENT* pzBody, const double* adThreshold);
// Writes the lines of one error attribute into the open check log.
using CK_WRITE_LOG_FUNC = int (*)(AX_ELEMENT* pzAttribute, FILE* pzLog);

// The check function of a category, held as the type of its threshold kind
// so that it is only ever called as what it is.
union CkCheckFunc {
    CK_CHECK_FUNC_NONE pfNone;
    CK_CHECK_FUNC_LONG pfLong;
    CK_CHECK_FUNC_DOUBLE pfDouble;
    CK_CHECK_FUNC_LONG_ARRAY pfLongArray;
    CK_CHECK_FUNC_DOUBLE_ARRAY pfDoubleArray;
    constexpr CkCheckFunc() : pfNone(nullptr) {}
    constexpr CkCheckFunc(CK_CHECK_FUNC_NONE pf) : pfNone(pf) {}
    constexpr CkCheckFunc(CK_CHECK_FUNC_LONG pf) : pfLong(pf) {}
    constexpr CkCheckFunc(CK_CHECK_FUNC_DOUBLE pf) : pfDouble(pf) {}
    constexpr CkCheckFunc(CK_CHECK_FUNC_LONG_ARRAY pf) : pfLongArray(pf) {}
    constexpr CkCheckFunc(CK_CHECK_FUNC_DOUBLE_ARRAY pf) : pfDoubleArray(pf) {}
};

// Fills the table once; with force, again: every check off and not skipped,
// the default thresholds of the current model's tolerances, the message
// file "VuqCheck.msg", the option flags at their defaults. Always 0.
int ck_InitControlData2(int iForce);
int ck_InitControlData();
// The names under which the pre-processing and healing ask for the same.
int ck_InitCheckEnvironment(int iForce);
int ck_InitCheckEnvironment();

// Writes the default thresholds (the alternative ones for a non-zero flag)
// from the current model's tolerances; kinds and switches stay. 11 when a
// tolerance cannot be read (nothing changed).
int ck_SetDefaultThreshold(int iAlternative);

// Accessors: 1 "ID is out of range" outside 100 .. 220; 2 "NULL pointer"
// for a null output (tested before the kind); 3 the wrong threshold kind.
// Setters, here and below, are called outside parallel regions only.
int ck_GetCheckSwitch(int32_t iId, int* piOn);
int ck_SetCheckSwitch(int32_t iId, int iOn);
int ck_GetCheckSkipSwitch(int32_t iId, int* piSkip);
int ck_SetCheckSkipSwitch(int32_t iId, int iSkip);
int ck_GetThresholdType(int32_t iId, int* piKind);
// 0 for none, 1 for a single value, the count for the arrays.
int ck_GetThresholdNum(int32_t iId, int* pnValue);
int ck_GetThresholdLong(int32_t iId, int32_t* piValue);
int ck_GetThresholdDouble(int32_t iId, double* pdValue);
// Copy exactly the record's count of values into an array of nSize; 4
// "Array is too small" when nSize is below the count (nothing copied).
int ck_GetThresholdLongArrayN(int32_t iId, int nSize, int32_t* aiValue);
int ck_GetThresholdDoubleArrayN(int32_t iId, int nSize, double* adValue);
// The same for an array of CK_MAX_THRESHOLD_LONGS / _DOUBLES values.
int ck_GetThresholdLongArray(int32_t iId, int32_t* aiValue);
int ck_GetThresholdDoubleArray(int32_t iId, double* adValue);
// 2 for the wrong kind.
int ck_SetThresholdLong(int32_t iId, int32_t iValue);
int ck_SetThresholdDouble(int32_t iId, double dValue);
// Copy the record's count of values from an array of nValue; 2 for a null
// array, 3 for the wrong kind, 4 "Array is too small" when nValue is below
// the count (the record stays).
int ck_SetThresholdLongArrayN(int32_t iId, int nValue, const int32_t* aiValue);
int ck_SetThresholdDoubleArrayN(int32_t iId, int nValue, const double* adValue);
// The same for an array that holds at least the record's count.
int ck_SetThresholdLongArray(int32_t iId, const int32_t* aiValue);
int ck_SetThresholdDoubleArray(int32_t iId, const double* adValue);

// The check function of the id for its kind; null where the item has none.
int ck_GetCheckFuncWithThresholdNone(int32_t iId, CK_CHECK_FUNC_NONE* ppfFunc);
int ck_GetCheckFuncWithThresholdLong(int32_t iId, CK_CHECK_FUNC_LONG* ppfFunc);
int ck_GetCheckFuncWithThresholdDouble(int32_t iId, CK_CHECK_FUNC_DOUBLE* ppfFunc);
int ck_GetCheckFuncWithThresholdLongArray(int32_t iId, CK_CHECK_FUNC_LONG_ARRAY* ppfFunc);
int ck_GetCheckFuncWithThresholdDoubleArray(int32_t iId, CK_CHECK_FUNC_DOUBLE_ARRAY* ppfFunc);
int ck_GetFuncToWriteLog(int32_t iId, CK_WRITE_LOG_FUNC* ppfFunc);
int ck_GetCategorySeverity(int32_t iId, int* piSeverity);

// The check message file name, kept as the bytes given (UTF-8 on Linux).
// 99 for a null name or one of 260 bytes or more (the stored name stays).
int ck_SetFormatFileName(const char* acFileName);
// The name and its zero into a buffer of nSize bytes. 99 for a null
// buffer, or for one too small for the whole name ("Too small buffer"; the
// buffer then holds "" when it holds a byte at all).
int ck_GetFormatFileNameN(int nSize, char* acFileName);
// The same for a buffer of CK_FILE_NAME_SIZE bytes.
int ck_GetFormatFileName(char* acFileName);

#endif
