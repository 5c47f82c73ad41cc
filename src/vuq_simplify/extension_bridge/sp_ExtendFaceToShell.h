// Face extension to the shell: the faces along a chain of edges grow until
// they meet a set of target faces and are cut there; the faces are then
// divided along the new intersection edges and healed around the new
// T-connections, whose edges an attribute lists.
#ifndef SP_EXTEND_FACE_TO_SHELL_H
#define SP_EXTEND_FACE_TO_SHELL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

struct SP_EXTEND_FACE_TO_SHELL_OPTION {
    double m_dExtendDistance;         // below tol0: until the surface reaches the targets
    int m_fExtendTargetSurface;       // target surfaces grown by 5 x tol0 before trimming
    int m_fModifyTargetFace;          // 0: the trimming works on copies of the targets
    int m_fAddFFIEdgeToExtendingFace; // intersection edges also recorded on the extending face
    int m_fDivideSelfIntFace;         // trims may cross the face's loop; healing divides instead
    int m_fOpenEndAtFreeEdge;         // a position beside a free edge is an open end
    int m_fSingleTrimMode;            // one pass per face in trim mode 1
    int m_fAppendRibRoot;             // open chains: rib roots join the targets
    int m_fMergeFaceAroundTConnection;
    int m_fConnectTanCrv;
    int m_fStitchSideEdge;
    int m_fRemoveFilletWorkEdge;
    int m_fTrimFaceSurface;
    int m_fExtendAllDirection;
    int m_fKeepNewIsoEdge;
    int m_fMode; // 1 extend only, 2 trim only, 3 both
    NW_CURVE* m_pzNbcRefStt;
    NW_CURVE* m_pzNbcRefEnd;
    int m_fTrimSurfaceBeforeExtension;
    int m_nKeepVertex;
    AX_ELEMENT** m_apzKeepVertex;
};

// apzFace (or null, or a null entry): the face to extend across each edge;
// without one the edge must be free. *piNoIntersection (optional) 1 when no
// extending face met a target; *ppzTConnectionAttr (optional) the
// T-connection attribute, which stays in the body. 0 (also when nothing
// was trimmed); 10 a trim would give invalid geometry ("Invalid Geometry
// Creation"); 99 after logging.
int sp_ExtendFaceToShell4(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace, int nFace1in,
                          AX_ELEMENT* const* apzFace1in, const SP_EXTEND_FACE_TO_SHELL_OPTION& zOpt,
                          int* piNoIntersection, AX_ELEMENT** ppzTConnectionAttr);

// Every field as an argument, with the surface trimmed before extension and
// no kept vertices.
int sp_ExtendFaceToShell3(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace, int nFace1in,
                          AX_ELEMENT* const* apzFace1in, double dExtendDistance, int fExtendTargetSurface,
                          int fModifyTargetFace, int fAddFFIEdgeToExtendingFace, int fDivideSelfIntFace,
                          int fOpenEndAtFreeEdge, int fSingleTrimMode, int fAppendRibRoot,
                          int fMergeFaceAroundTConnection, int fConnectTanCrv, int fStitchSideEdge,
                          int fRemoveFilletWorkEdge, int fTrimFaceSurface, int fExtendAllDirection,
                          int fKeepNewIsoEdge, int fMode, NW_CURVE* pzNbcRefStt, NW_CURVE* pzNbcRefEnd,
                          int* piNoIntersection, AX_ELEMENT** ppzTConnectionAttr);

// The profile of the removal operations: free edges only, target surfaces
// grown, the two-phase trimming, healing with merging, joining and trimming.
int sp_ExtendFaceToShell(int nEdge, AX_ELEMENT* const* apzEdge, int nFace1in, AX_ELEMENT* const* apzFace1in,
                         double dExtendDistance, int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                         int fDivideSelfIntFace, int fOpenEndAtFreeEdge, int fStitchSideEdge,
                         int fRemoveFilletWorkEdge, int fKeepNewIsoEdge, int* piNoIntersection,
                         AX_ELEMENT** ppzTConnectionAttr);

// The surfaces extended only.
int sp_OnlyExtendSurfaceToShell(int nEdge, AX_ELEMENT* const* apzEdge, int nFace1in, AX_ELEMENT* const* apzFace1in,
                                double dExtendDistance, int fExtendTargetSurface, int fAppendRibRoot,
                                int fExtendAllDirection);

// An infinite plane under the face becomes a plane, and a plane is resized
// to the face. 0; 99 after logging.
int ax_AvoidInfPlaneAndModifyPlaneSize(AX_ELEMENT* pzFace);

// Rewrites the caller's face array, when the scope ends, with the faces
// found again by the ids they had at its start (in that order); ids no
// longer found are dropped and the count follows.
class AutoReloadFacesById {
public:
    AutoReloadFacesById(int* pnFace, std::vector<AX_ELEMENT*>* pvpzFace);
    AutoReloadFacesById(const AutoReloadFacesById&) = delete;
    AutoReloadFacesById& operator=(const AutoReloadFacesById&) = delete;
    ~AutoReloadFacesById();

private:
    int* m_pnFace;
    std::vector<AX_ELEMENT*>* m_pvpzFace;
    _AX_BODY* m_pzBody = nullptr;
    std::vector<int32_t> m_viId;
};

#endif
