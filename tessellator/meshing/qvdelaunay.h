// The body's triangulator: constrained Delaunay triangulation of a face's
// parameter domain through the triangle adapter, failures as EDelaunayError
// (value 0: out of memory).
#ifndef TESSELLATOR_MESHING_QVDELAUNAY_H
#define TESSELLATOR_MESHING_QVDELAUNAY_H

#include <cstdint>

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
};

}  // namespace QvTess

#endif
