// What every tessellator class shares: the body slot and the common error
// handlers.
//
// Use inside every operation:
//     try { ... } catch (...) { QvTess::PassOn("CQvFace::Tessellate", __FILE__, __LINE__); }
// Raise errors with `throw QV_ERR_...;` (an _eTessError). In destructors and release operations (never throw):
//     try { ... } catch (...) { QvTess::Absorb("CQvFace::~CQvFace", __FILE__, __LINE__); }
#ifndef TESSELLATOR_MESHING_QVCOMMON_H
#define TESSELLATOR_MESHING_QVCOMMON_H

#include "tessellator/meshing/qvdelaunay.h"
#include "tessellator/meshing/qvtessellator.h"

namespace QvTess {

class CQvBody;
class CQvEdge;
class CQvFace;
class CQvLoop;
class CQvUvEdge;

// The body of the running call on this thread; null between calls.
CQvBody*& BodySlot();
// The running body; error 0 when the slot is empty.
CQvBody& Body();

// Inside catch (...): logs the current exception under acName with
// ax_ErrorPush and passes it on. _eTessError: its code, "QvTess Error.";
// CQvDelaunay::EDelaunayError: its value, "Delaunay Error."; std::bad_alloc
// becomes _eTessError 1; another standard exception or a KxuException: code
// 0 and its own text; anything else: code 99, "Unknown exception.", replaced
// by _eTessError 0.
[[noreturn]] void PassOn(const char* acName, const char* acFile, int iLine);

// Inside catch (...) of a destructor or release: the same records through
// ax_ErrorClear ("Unknown exception" for anything else); never throws.
void Absorb(const char* acName, const char* acFile, int iLine) noexcept;

// Inside catch (...) where a failure is absorbed and the work goes on:
// code 99, "Unknown error." through ax_ErrorClear; never throws.
void Skip(const char* acName, const char* acFile, int iLine) noexcept;

// The most points one face may have; past it the face fails with error 1
// (memory). Every step of a face's mesh is near n log n in its points, and
// a point costs some 600 bytes until the triangles are saved, so this bounds
// a face to a few hundred megabytes and a few seconds. A face far past it (a
// chord height near the model tolerance on a large curved face) is refused
// as soon as a count shows it, before the points are made.
constexpr int32_t kMaxFacePoints = 1000000;
// The most nodes of a face's uv grid (int32 each).
constexpr int64_t kMaxGridNodes = 16 * static_cast<int64_t>(kMaxFacePoints);

}  // namespace QvTess

#endif
