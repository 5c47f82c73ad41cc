// Steps shared by the face re-creation helpers: a face on the old face's
// trimmed surface in its shell, loops with fresh ids, copies of uv-curves
// and new uv-curves of connecting edges. Each raises the failing callee's
// name. Private to boss_rib/removal.
#ifndef ST_FACE_BUILD_SUPPORT_H
#define ST_FACE_BUILD_SUPPORT_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace bossrib {

class MadeUndo;

AX_ELEMENT* FaceTSur(AX_ELEMENT* pzFace);
// A face without loops on the old face's trimmed surface, in its shell,
// held by the undo.
AX_ELEMENT* NewFaceLike(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, MadeUndo* pzUndo);

// Faces or loops made by an operation, deleted again when it ends without
// Release(): a failure part-way leaves the body as it was.
class MadeUndo {
public:
    MadeUndo() = default;
    MadeUndo(const MadeUndo&) = delete;
    MadeUndo& operator=(const MadeUndo&) = delete;
    ~MadeUndo();
    void HoldFace(AX_ELEMENT* pzFace) { m_vpzFace.push_back(pzFace); }
    void HoldLoop(AX_ELEMENT* pzLoop) { m_vpzLoop.push_back(pzLoop); }
    void Release()
    {
        m_vpzFace.clear();
        m_vpzLoop.clear();
    }

private:
    std::vector<AX_ELEMENT*> m_vpzFace;
    std::vector<AX_ELEMENT*> m_vpzLoop;
};

// Loop ids one above the largest of the current body, read once.
class LoopIds {
public:
    LoopIds();
    int Next() { return ++m_iLast; }

private:
    int m_iLast = 0;
};

AX_ELEMENT* AddLoop(AX_ELEMENT* pzFace, LoopIds* pzIds);
// Copies of the uv-curves appended to the loop, in order.
void AppendCopies(AX_ELEMENT* pzLoop, const std::vector<AX_ELEMENT*>& vUvc);
// A new uv-curve of the edge on the trimmed surface, appended.
void AppendEdge(AX_ELEMENT* pzTSur, AX_ELEMENT* pzLoop, AX_ELEMENT* pzEdge, int iSense);
// The uv-curves of the first one's loop from the first through the last,
// degenerate ones left out.
std::vector<AX_ELEMENT*> UvcsBetween(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast);

} // namespace bossrib

#endif
