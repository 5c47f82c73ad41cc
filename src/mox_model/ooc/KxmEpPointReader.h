// An abstract source of points for building a point cloud: points in
// batches with optional normals and colours and each point's index in the
// source.
#ifndef KXM_EP_POINT_READER_H
#define KXM_EP_POINT_READER_H

#include <cstdint>

namespace mox {

class KxmEpPointReader {
public:
    KxmEpPointReader() = default;
    KxmEpPointReader(const KxmEpPointReader&) = delete;
    KxmEpPointReader& operator=(const KxmEpPointReader&) = delete;
    virtual ~KxmEpPointReader() = default;

    virtual bool HasNormal() = 0;
    virtual bool HasColor() = 0;
    // Whether the point at that position of the current batch keeps the
    // reader's index as its source index.
    virtual bool HasSourceIndex(uint32_t /*iPosition*/) { return false; }
    // Negative when the reader cannot tell.
    virtual int64_t GetPointCount() = 0;
    // Lets the reader supply the box of all points (min x y z, max x y z);
    // true when it did.
    virtual bool GetBoundingBox(float* /*afBox*/) { return false; }
    // *pnCount in: the capacity of the buffers; out: the points delivered.
    // Normals and colours are passed exactly when the reader has them;
    // *pbEnd becomes 1 once the last point has been delivered.
    virtual bool ReadPoints(uint32_t* pnCount, float* afPoints, float* afNormals, unsigned char* abColours,
                            uint64_t* anIndices, unsigned char* pbEnd) = 0;
};

} // namespace mox

#endif
