/*
 * Hands out a cloud's points in consecutive batches, with m_nPosition as the global index of the
 * next point. ReadPoints sizes the batch, fills whichever buffers it was given, passes points and
 * normals through the matrix if there is one, and moves the position on only when the whole batch
 * succeeded. There is no rewind, so a second pass needs a new reader.
 */
#include "mox_model/ooc/KxmEpPointCloudPointReader.h"

#include "mox_model/archive/MogTransform.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmPointCloud.h"

#include <algorithm>
#include <exception>

namespace mox {

// The matrix is copied, so the caller's array may go after this call; the cloud is only pointed to
// and must outlive the reader.
KxmEpPointCloudPointReader::KxmEpPointCloudPointReader(KxmPointCloud* pzCloud, double dTol, const double* adMatrix)
    : m_pzCloud(pzCloud), m_nPosition(0), m_bHasMatrix(adMatrix != nullptr), m_dTol(dTol)
{
    if (adMatrix != nullptr)
        std::copy_n(adMatrix, 16, m_adMatrix);
    else
        std::fill_n(m_adMatrix, 16, 0.0);
}

bool KxmEpPointCloudPointReader::HasNormal()
{
    return m_pzCloud != nullptr && m_pzCloud->GetNodeCount() != 0 && m_pzCloud->HasNormal();
}

bool KxmEpPointCloudPointReader::HasColor()
{
    return m_pzCloud != nullptr && m_pzCloud->GetNodeCount() != 0 && m_pzCloud->HasColor();
}

int64_t KxmEpPointCloudPointReader::GetPointCount()
{
    return m_pzCloud != nullptr ? static_cast<int64_t>(m_pzCloud->GetPointCount()) : 0;
}

// With 10 points and room for 4, successive calls deliver 4, 4 and 2, and the third sets *pbEnd.
// On a failure inside the loops the counts are already set and the buffers may be partly filled,
// so the output must be discarded.
bool KxmEpPointCloudPointReader::ReadPoints(uint32_t* pnCount, float* afPoints, float* afNormals,
                                            unsigned char* abColours, uint64_t* anIndices, unsigned char* pbEnd)
{
    if (pnCount == nullptr || anIndices == nullptr || pbEnd == nullptr || m_pzCloud == nullptr)
        return false;
    const uint64_t nTotal = m_pzCloud->GetPointCount();
    // A capacity of 0 only asks whether the end is reached; *pbEnd is left as it was when points
    // remain.
    if (*pnCount == 0) {
        if (m_nPosition >= nTotal)
            *pbEnd = 1;
        return true;
    }
    // The comparison keeps the unsigned subtraction from wrapping should the position exceed the
    // count.
    const uint64_t nLeft = nTotal > m_nPosition ? nTotal - m_nPosition : 0;
    const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(*pnCount, nLeft));
    *pnCount = n;
    *pbEnd = m_nPosition + n == nTotal ? 1 : 0;
    // A point that cannot be read fails the batch: a clone must not be
    // built from values that were never written.
    try {
        if (afPoints != nullptr)
            for (uint32_t k = 0; k < n; ++k) {
                float* af = afPoints + 3 * size_t(k);
                if (!m_pzCloud->GetPoint(m_nPosition + k, af))
                    return false;
                if (m_bHasMatrix) {
                    const double adOld[3] = {af[0], af[1], af[2]};
                    double adNew[3];
                    MogTransformCoord(m_dTol, m_adMatrix, adOld, adNew);
                    for (int a = 0; a < 3; ++a)
                        af[a] = static_cast<float>(adNew[a]);
                }
            }
        if (afNormals != nullptr && HasNormal())
            for (uint32_t k = 0; k < n; ++k) {
                float* af = afNormals + 3 * size_t(k);
                if (!m_pzCloud->GetPointNormal(m_nPosition + k, af))
                    return false;
                if (m_bHasMatrix) {
                    const double adOld[3] = {af[0], af[1], af[2]};
                    // Starts as the untransformed normal, so adNew holds defined values before the
                    // call.
                    double adNew[3] = {adOld[0], adOld[1], adOld[2]};
                    MogTransformDirection(m_dTol, m_adMatrix, adOld, adNew);
                    for (int a = 0; a < 3; ++a)
                        af[a] = static_cast<float>(adNew[a]);
                }
            }
        if (abColours != nullptr && HasColor())
            for (uint32_t k = 0; k < n; ++k)
                if (!m_pzCloud->GetPointColor(m_nPosition + k, abColours + 4 * size_t(k)))
                    return false;
    } catch (const std::exception&) {
        // A direction the matrix collapses to nothing.
        MogCallEpErrorHook();
        return false;
    }
    for (uint32_t k = 0; k < n; ++k)
        anIndices[k] = m_nPosition + k;
    // Reached only by a complete batch; after a failure the next call starts at the same point
    // again.
    m_nPosition += n;
    return true;
}

} // namespace mox
