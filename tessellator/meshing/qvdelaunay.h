// The body's triangulator: constrained Delaunay triangulation of a face's
// parameter domain through the triangle adapter, failures as EDelaunayError
// (value 0: out of memory).
#ifndef TESSELLATOR_MESHING_QVDELAUNAY_H
#define TESSELLATOR_MESHING_QVDELAUNAY_H

#include <cstdint>

struct triangulateio;

namespace QvTess {

class CQvDelaunay {
public:
    struct EDelaunayError {
        int32_t m_iValue;
    };

    CQvDelaunay();
    virtual ~CQvDelaunay();
    CQvDelaunay(const CQvDelaunay&) = delete;
    CQvDelaunay& operator=(const CQvDelaunay&) = delete;

    // Extra outputs besides the triangles; all off by default. The adapter
    // produces none of them: a triangulation asked for one is refused.
    void SetBoundaryMarkers(bool bOn) { m_bMarkers = bOn; }
    void SetEdges(bool bOn) { m_bEdges = bOn; }
    void SetVoronoi(bool bOn) { m_bVoronoi = bOn; }

    // Triangulates zIn into zOut with the switches ("pzPQ"). zOut's arrays
    // are the adapter's: release them with Free. Throws EDelaunayError: 0
    // out of memory, else the adapter's result code.
    void Triangulate(const char* acSwitches, triangulateio& zIn, triangulateio& zOut);
    // Frees one array that Triangulate put into an output record.
    static void Free(void* p) noexcept;

private:
    bool m_bMarkers = false;
    bool m_bEdges = false;
    bool m_bVoronoi = false;
};

}  // namespace QvTess

#endif
