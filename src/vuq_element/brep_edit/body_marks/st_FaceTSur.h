// Private to the face surface replacement and trimming: the trimmed
// surface a uv-curve refers to, and moving a face from its trimmed surface
// to another one.
#ifndef ST_FACE_TSUR_H
#define ST_FACE_TSUR_H

#include "hdr/ax_ElementRecord.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include <vector>

namespace vuq {

// Deletes a new trimmed surface that no face uses yet; a failure is only
// logged.
void st_DiscardTSur(AX_ELEMENT* pzTSur);

// The trimmed surface the uv-curve refers to becomes pzTSur.
void st_SetUvcTSur(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc, const mox::KxmSmartPtr<mox::KxmBrepTSurface>& pzTSur);

// The uv-curves of every loop of the face; false when a list cannot be read.
bool st_FaceUvcs(AX_ELEMENT* pzFace, std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>>* pvUvc);

// Moves the face from its trimmed surface to pzTo and points its
// uv-curves there. Ids stay as they were. 0; 41 taking the face off; 43
// putting it on pzTo (the face is then back on its old trimmed surface).
int st_MoveFaceToTSur(const char* acName, AX_ELEMENT* pzFace, AX_ELEMENT* pzTo);

} // namespace vuq

#endif
