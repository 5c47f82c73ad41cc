// Debug dumps of the bridge filling: above debug level 3 the faces around
// the bridges are written to "FillBridge_<run>_<stage>.qox" in the working
// directory at five stages, the bridges, their connectors and the work
// edges are coloured so that a viewer tells them apart, and at the end the
// files are deleted again unless free edges remain around the new faces.
// The colours go back when the dumps end, so that the model comes out of
// a run the same at every debug level.
#ifndef ST_FILL_BRIDGE_DEBUG_DUMPS_H
#define ST_FILL_BRIDGE_DEBUG_DUMPS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <cstdint>
#include <set>
#include <vector>

// The run number of the bridge filling: advanced once per run at every
// debug level (wrapping to 1 past the largest 32-bit value).
int32_t st_NextFillBridgeGroup();
int32_t st_FillBridgeGroup();

// Display values changed for the dumps, put back by Restore (also when
// the backup ends); each element's first value is the one kept. Elements
// are held by the id of their edge or vertex, so that one the filling
// deleted in between is passed over rather than touched.
class SpDisplayBackup {
public:
    SpDisplayBackup() = default;
    SpDisplayBackup(const SpDisplayBackup&) = delete;
    SpDisplayBackup& operator=(const SpDisplayBackup&) = delete;
    ~SpDisplayBackup() { Restore(); }
    // Sets a display value of the curve of an edge, or (bVertex) of the
    // point of a vertex. Results of the setters are not checked.
    void Set(AX_ELEMENT* pzOwner, bool bVertex, int iKind, int iValue);
    void Restore();

private:
    struct Saved {
        _AX_BODY* pzBody;
        int32_t iOwnerId;
        bool bVertex;
        int iKind;
        int iValue;
        bool bHasColour;
        AX_MATERIAL_COLOR zColour;
    };
    std::vector<Saved> m_vSaved;
};

// The faces of the body with ids in the set, written as a neutral file;
// "No element" when none exists. 0, or 99 after logging.
int st_WriteQox(_AX_BODY* pzBody, const std::set<int32_t>& siFace, const char* acFile);
// Bridge sides in turning colours (2, 4, 5, 6, 7, 8, 10, 11, 12, 1, ...),
// their end vertices marked, connector edges in colour 1.
int st_ChangeBridgeDispAttr(int nBridgeFace, AX_ELEMENT* const* apzBridgeFace, int nConnector,
                            AX_ELEMENT* const* apzConnector, SpDisplayBackup* pzBackup);
// Every fillet work edge of the body in line type 2.
int st_ChangeWorkEdgeDispAttr(_AX_BODY* pzBody, SpDisplayBackup* pzBackup);
// The ids of every face of every side edge of the bridges.
int st_GetRelatedFace(int nBridgeFace, AX_ELEMENT* const* apzBridgeFace, std::set<int32_t>* psiFace);
// Every face id above iMaxFace up to the body's largest face index.
int st_AddRelatedFace(_AX_BODY* pzBody, int32_t iMaxFace, std::set<int32_t>* psiFace);
// *pbExistFreeEdge 1 when a face of the set that exists has an edge, not
// degenerate, with a number of UV curves other than 2.
int st_CheckFreeEdge(_AX_BODY* pzBody, const std::set<int32_t>& siFace, int* pbExistFreeEdge);
// The body's largest face index (0 for none).
int st_MaxFaceIndex(_AX_BODY* pzBody, int32_t* piMax);

// The five dumps of one run, active only above debug level 3 (asked at
// each stage). Finish deletes the files unless free edges remain, then
// logs "Free Edge remains!! g_iGroup[<run>]" under sp_FillBridgeFaceInBody
// and keeps them; the colours go back in either case.
class SpFillBridgeDumps {
public:
    SpFillBridgeDumps(_AX_BODY* pzBody, int32_t iGroup) : m_pzBody(pzBody), m_iGroup(iGroup) {}
    static bool Active();
    void Stage(int iStage, const std::set<int32_t>& siFace);
    // The colourings of the stages, kept for Finish to undo.
    void ColourBridges(int nBridgeFace, AX_ELEMENT* const* apzBridgeFace, int nConnector,
                       AX_ELEMENT* const* apzConnector);
    void ColourWorkEdges();
    void Finish(const std::set<int32_t>& siFace);

private:
    _AX_BODY* m_pzBody;
    int32_t m_iGroup;
    bool m_bWritten = false;
    SpDisplayBackup m_zBackup;
};

#endif
