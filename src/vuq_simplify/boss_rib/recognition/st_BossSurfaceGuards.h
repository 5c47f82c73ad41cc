// Scope guards that give the faces of a volume their surface data back
// after boss recognition has annotated or replaced them.
#ifndef ST_BOSS_SURFACE_GUARDS_H
#define ST_BOSS_SURFACE_GUARDS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// Keeps each face's form code, rotation parameter, normal direction and a
// copy of its analytic-form record; the destructor puts them back on every
// face that still has the same surface, and records the others.
class AutoRestoreAnalytic {
public:
    AutoRestoreAnalytic() = default;
    AutoRestoreAnalytic(const AutoRestoreAnalytic&) = delete;
    AutoRestoreAnalytic& operator=(const AutoRestoreAnalytic&) = delete;
    virtual ~AutoRestoreAnalytic();
    // Throws after an error record; the faces stored so far stay stored.
    void Store(int n, AX_ELEMENT* const* apzFace);

private:
    struct Record {
        int iFaceId = -1;
        NF_SURFACE* pzSurface = nullptr;
        int iType = 0;
        int iRotation = 0;
        int iNormal = 0;
        void* pForm = nullptr; // owned
    };
    void Release();
    _AX_BODY* m_pzBody = nullptr;
    std::vector<Record> m_aData;
};

// Keeps a deep copy of each face's surface with the face's trimmed-surface
// id and modification number; the destructor puts the copy back on every
// face whose surface was replaced or modified meanwhile.
class AutoRestoreSurfaceGeometry {
public:
    AutoRestoreSurfaceGeometry() = default;
    AutoRestoreSurfaceGeometry(const AutoRestoreSurfaceGeometry&) = delete;
    AutoRestoreSurfaceGeometry& operator=(const AutoRestoreSurfaceGeometry&) = delete;
    virtual ~AutoRestoreSurfaceGeometry();
    void Store(int n, AX_ELEMENT* const* apzFace);

private:
    struct Record {
        int iFaceId = -1;
        int iTSurId = -1;
        int iModifyNum = 0;
        int bPreciseUv = 0;
        NF_SURFACE* pzSurface = nullptr;
        NF_SURFACE* pzCopy = nullptr; // owned
    };
    void Release();
    _AX_BODY* m_pzBody = nullptr;
    std::vector<Record> m_aData;
};

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
