// Taking back what a region cut made when it fails before it changed the
// face it cuts: new elements take ids above the body's largest, so the
// faces, edges and loops above the ids read at the start are the cut's own.
#ifndef ST_REGION_CUT_ROLLBACK_H
#define ST_REGION_CUT_ROLLBACK_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace regioncut {

class RegionCutRollback {
public:
    // Reads the current body and its largest face, edge and loop ids.
    RegionCutRollback(const char* acName, AX_ELEMENT* pzFace);
    RegionCutRollback(const RegionCutRollback&) = delete;
    RegionCutRollback& operator=(const RegionCutRollback&) = delete;
    // Unless kept: the new loops of the face, the new faces and then the new
    // edges are deleted; a failing deletion is logged.
    ~RegionCutRollback();
    // From here on the face is changed and what was made stays.
    void Keep() { m_bKeep = true; }

private:
    const char* m_acName;
    AX_ELEMENT* m_pzFace;
    _AX_BODY* m_pzBody = nullptr;
    int32_t m_iFaceId = -1;
    int m_iMaxFace = 0;
    int m_iMaxEdge = 0;
    int m_iMaxLoop = 0;
    bool m_bKeep = false;
};

} // namespace regioncut

#endif
