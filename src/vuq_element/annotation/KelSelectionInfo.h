// Selection-info records: what a user picked in the source system (the
// kind of pick, the type of the surface picked and the picked points,
// optionally with the instance path of the occurrence they were picked
// in). A record is a format-3 attribute of type 30019 but no annotation;
// the functions take the attribute object itself.
//
// Results: 0 (getters: found); -1 getters only: absent, the outputs in
// their preset state; 99 for a failed check or any other failure, logged
// under the function's name. Arrays and texts handed out come from
// ax_calloc; the caller frees them with ax_free. Counts are in doubles,
// always a multiple of 3 when written.
#ifndef KEL_SELECTION_INFO_H
#define KEL_SELECTION_INFO_H

#include <cstdint>

namespace mox {
class KxmAttribute;
class KxmElementOwner;
} // namespace mox

constexpr int32_t KEL_SELECTION_INFO_ATTRIBUTE_TYPE = 30019;

// The pick types run from KEL_SEL_UNKNOWN up to, not including,
// KEL_SEL_PICK_TYPE_END; the values between have no names.
enum KelSelPickType : int32_t { KEL_SEL_UNKNOWN = 0, KEL_SEL_PICK_TYPE_END = 9 };

// A new record of the pick type in the owner. On failure *ppzAttr3 is null
// and nothing is left in the owner.
int q3_CreateSelectionInfo(mox::KxmElementOwner* pzOwner3, KelSelPickType eType, mox::KxmAttribute** ppzAttr3);

// The pick type; preset 0.
int q3_GetSelectionInfoType(mox::KxmAttribute* pzAttr3, KelSelPickType* peType);
// The surface type; preset -1.
int q3_GetSelectionInfoSurfaceType(mox::KxmAttribute* pzAttr3, int* peType);
int q3_SetSelectionInfoSurfaceType(mox::KxmAttribute* pzAttr3, int eType);

// Picked points (x, y, z triples). Preset: null array, count 0.
int q3_GetSelectionInfoPointArray(mox::KxmAttribute* pzAttr3, double** ppdPointArray, int* piArrayLength);
// Points and a count above 0 replace the points; no points and a count of
// 0 remove them; anything else is refused.
int q3_SetSelectionInfoPointArray(mox::KxmAttribute* pzAttr3, const double* pdPointArray, int iArrayLength);

// Picked points with the instance path they belong to. 0 when either part
// exists. Preset: null array, count 0, null path.
int q3_GetSelectionInfoPointArrayWithInstancePath(mox::KxmAttribute* pzAttr3, double** ppdPointArray,
                                                  int* piArrayLength, char** ppcInstancePath);
// Points, a count above 0 and a path replace both; no points, a count of 0
// and no path remove both; anything else is refused.
int q3_SetSelectionInfoPointArrayWithInstancePath(mox::KxmAttribute* pzAttr3, const double* pdPointArray,
                                                  int iArrayLength, const char* pcInstPath);

#endif
