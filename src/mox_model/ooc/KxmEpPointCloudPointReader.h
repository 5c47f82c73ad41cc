// The reader over an existing point cloud, optionally through a 4 x 4
// matrix: the source of clones and of transformed copies.
#ifndef KXM_EP_POINT_CLOUD_POINT_READER_H
#define KXM_EP_POINT_CLOUD_POINT_READER_H

#include "mox_model/ooc/KxmEpPointReader.h"

namespace mox {

class KxmPointCloud;

class KxmEpPointCloudPointReader : public KxmEpPointReader {
public:
    // The cloud is not owned; adMatrix (16 doubles) may be null.
    KxmEpPointCloudPointReader(KxmPointCloud* pzCloud, double dTol, const double* adMatrix);

    bool HasNormal() override;
    bool HasColor() override;
    bool HasSourceIndex(uint32_t /*iPosition*/) override { return true; }
    int64_t GetPointCount() override;
    // Delivers the cloud's points in global order; a point whose normal
    // cannot be transformed fails the read.
    bool ReadPoints(uint32_t* pnCount, float* afPoints, float* afNormals, unsigned char* abColours,
                    uint64_t* anIndices, unsigned char* pbEnd) override;

private:
    KxmPointCloud* m_pzCloud;
    uint64_t m_nPosition;
    bool m_bHasMatrix;
    double m_dTol;
    double m_adMatrix[16];
};

} // namespace mox

#endif
