// The reader of exactly one point: the first point added to an empty cloud.
#ifndef KXM_EP_A_POINT_READER_H
#define KXM_EP_A_POINT_READER_H

#include "mox_model/ooc/KxmEpPointReader.h"

namespace mox {

class KxmEpAPointReader : public KxmEpPointReader {
public:
    explicit KxmEpAPointReader(const float* afPoint);

    bool HasNormal() override { return false; }
    bool HasColor() override { return false; }
    int64_t GetPointCount() override { return 1; }
    // Every call delivers the same point again, with index 0.
    bool ReadPoints(uint32_t* pnCount, float* afPoints, float* afNormals, unsigned char* abColours,
                    uint64_t* anIndices, unsigned char* pbEnd) override;

private:
    float m_afPoint[3];
};

} // namespace mox

#endif
