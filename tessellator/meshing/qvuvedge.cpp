// A use of an edge: binding to its kernel uv curve, edge and loop, and the
// queries on the kernel uv curve.
#include "tessellator/meshing/qvuvedge.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace QvTess {

namespace {

// The subdivision's 3D points, reused by every use of the run on this thread.
struct ScratchPoints {
    EvPoint3* pzPoint = nullptr;
    int32_t nCapacity = 0;
};

ScratchPoints& Scratch()
{
    thread_local ScratchPoints zScratch;
    return zScratch;
}

}  // namespace

CQvUvEdge::CQvUvEdge() = default;

CQvUvEdge::~CQvUvEdge()
{
    try {
        std::free(m_aiSnap);
        m_aiSnap = nullptr;
        m_nSnapCap = 0;
        m_nSnap = 0;
        ReleaseScratchPoints();
    } catch (...) {
        Absorb("CQvUvEdge::~CQvUvEdge", __FILE__, __LINE__);
    }
}

void CQvUvEdge::Init(AX_ELEMENT*, CQvLoop*, UvEdgePos)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::Remove()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::CleanUp()
{
    m_nSnap = 0;
    m_tessPoints.clear();
    m_tempPoints.clear();
}

void CQvUvEdge::OnStartRetrieveTess()
{
    ReleaseScratchPoints();
}

int CQvUvEdge::GetBndFlag()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvUvEdge::GetSeamFlag(int)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvUvEdge::Pole()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

NW_CURVE* CQvUvEdge::GetVUQCurvePtr()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::GetVUQStartEndVtxPtr(AX_ELEMENT*&, AX_ELEMENT*&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvUvEdge::GetStartEnd3DNdx(int, int32_t[2])
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::GetUvEndPoints(double[2], double[2], int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::GetNlibCurve(EvCurve*, EvBlockPool*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::EvalTLoc(const EvCurve*, const EvSurface*, double, double[2], EvPoint3*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvUvEdge* CQvUvEdge::GetMateTessPoints(int32_t&, int32_t**, EvPoint3**)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvUvEdge* CQvUvEdge::GetMateUvInSameLoop()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::DoNotSkipStitch()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int CQvUvEdge::GetDirectionFlag()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvFace* CQvUvEdge::GetFace() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvUvEdge* CQvUvEdge::GetNextUv() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvUvEdge* CQvUvEdge::GetPrevUv() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

EvPoint3* CQvUvEdge::GetScratchPoints()
{
    return Scratch().pzPoint;
}

int32_t CQvUvEdge::GetScratchCapacity()
{
    return Scratch().nCapacity;
}

EvPoint3* CQvUvEdge::GrowScratchPoints(int32_t nCapacity, int32_t nKeep)
{
    try {
        ScratchPoints& zScratch = Scratch();
        if (nCapacity <= zScratch.nCapacity && zScratch.pzPoint != nullptr) {
            return zScratch.pzPoint;
        }
        if (nCapacity < 1 || nCapacity > INT32_MAX - 2) {
            throw QV_ERR_INTERNAL;
        }
        EvPoint3* pzNew = new EvPoint3[static_cast<size_t>(nCapacity) + 2];
        if (zScratch.pzPoint != nullptr) {
            int32_t nCopy = nKeep < 0 ? 0 : nKeep;
            if (nCopy > zScratch.nCapacity + 2) {
                nCopy = zScratch.nCapacity + 2;
            }
            for (int32_t i = 0; i < nCopy; ++i) {
                pzNew[i] = zScratch.pzPoint[i];
            }
            delete[] zScratch.pzPoint;
        }
        zScratch.pzPoint = pzNew;
        zScratch.nCapacity = nCapacity;
        return pzNew;
    } catch (...) {
        PassOn("CQvUvEdge::GrowScratchPoints", __FILE__, __LINE__);
    }
}

void CQvUvEdge::ReleaseScratchPoints()
{
    // The pointer goes with the block: a later use must not see a freed array.
    ScratchPoints& zScratch = Scratch();
    delete[] zScratch.pzPoint;
    zScratch.pzPoint = nullptr;
    zScratch.nCapacity = 0;
}

}  // namespace QvTess
