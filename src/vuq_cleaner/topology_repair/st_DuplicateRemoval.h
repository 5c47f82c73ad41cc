// What the duplicate-removal steps share: the body they work on made
// current, the default tolerances for the checks, the mesh areas of a
// group's elements by id and the survivor of a group, found again in the
// body by its id.
#ifndef ST_DUPLICATE_REMOVAL_H
#define ST_DUPLICATE_REMOVAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_env/list_types/KevAutoRestore.h"

#include <cstdint>
#include <map>

// The bits of switches 172 REMOVE_DUPLICATE_SURFACE and 251
// REMOVE_DUPLICATE_FACE: the step runs; the near check instead of the
// exact one; duplicates in use (surfaces with faces, faces of larger
// shells) may go too.
enum : int { AX_DUPLICATE_RUN = 0x1, AX_DUPLICATE_NEAR = 0x2, AX_DUPLICATE_IN_USE = 0x4 };

// The mesh settings the areas are measured with.
extern const double g_adDuplicateMeshTol[2];

// The model's default tolerances for the scope; the caller's 16 model
// tolerances, UV tolerances and library tolerances come back on every
// exit. Raises when they cannot be saved.
class StDefaultTolerances {
public:
    StDefaultTolerances();
    StDefaultTolerances(const StDefaultTolerances&) = delete;
    StDefaultTolerances& operator=(const StDefaultTolerances&) = delete;

private:
    vuq::KevAutoRestoreTolerance m_zSaved;
};

// A member of a duplicate group: its mesh area (-1 when unknown) and the
// element as the record named it.
struct StMember {
    double dArea;
    AX_ELEMENT* pzElement;
};
// Members by element id, walked in ascending id.
typedef std::map<int32_t, StMember> StAreaById;

// The member of largest area in mFirst, or in mSecond when mFirst is empty;
// of equal areas the smallest id. Null when both are empty.
const StAreaById::value_type* st_Survivor(const StAreaById& mFirst, const StAreaById& mSecond);

// The member found again in the body by its id; null when the id names no
// element of the type any more, or another one (an id a file brought in
// twice), which is then left alone.
AX_ELEMENT* st_FindMember(AX_ELEMENT* pzBody, int iType, const StAreaById::value_type& zMember);

#endif
