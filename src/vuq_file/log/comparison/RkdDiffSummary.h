// The summary of one comparison log write: counts and element sets that are
// gathered while the comparison attributes are scanned and read by the
// summary, camera and user-defined-feature writers.
#ifndef RKD_DIFF_SUMMARY_H
#define RKD_DIFF_SUMMARY_H

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_file/log/comparison/RkdXmlLogWriter.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Counted references, each held once, ordered by object.
using RkdElemSet = std::set<mox::KxmSmartPtr<mox::KxmElement>>;
// Legacy body handles, each held once.
using RkdBodySet = std::set<_AX_BODY*>;
// Correspondence id -> (correspondence id, result attribute).
using RkdCorreAttrMap = std::map<int32_t, std::pair<int32_t, mox::KxmSmartPtr<mox::KxmAttribute>>>;

class KRK_COMP_ATTR_RESULT;

// Reads the comparison result of one attribute (correspondence id, target
// element type, element, result); 0 on success.
using RkdAttrResultReader = int (*)(const mox::KxmSmartPtr<mox::KxmAttribute>&, int*, int*,
                                    mox::KxmSmartPtr<mox::KxmElement>*, KRK_COMP_ATTR_RESULT*);

// The results of a source and a target attribute of one correspondence,
// read by the reader and checked to agree: same correspondence, the given
// target element type, the same result type. Throws with the reader's name.
void RkdReadResultPair(RkdAttrResultReader pfRead, const char* acReader, int eTargetType,
                       const mox::KxmSmartPtr<mox::KxmAttribute>& pzSource,
                       const mox::KxmSmartPtr<mox::KxmAttribute>& pzTarget, mox::KxmSmartPtr<mox::KxmElement> apzElem[2],
                       KRK_COMP_ATTR_RESULT azCompResult[2]);

class RkdDiffSummary {
public:
    RkdDiffSummary();
    virtual ~RkdDiffSummary();
    RkdDiffSummary(const RkdDiffSummary&) = delete;
    RkdDiffSummary& operator=(const RkdDiffSummary&) = delete;

    // ---- Camera and user-defined-feature sections ----
    // "CameraDiff": 0, or 99 after any failure (logged); the guards close
    // every element that was opened.
    int WriteCameraDiff();
    // Throw on failure.
    void WriteCameraDiffEach(const mox::KxmSmartPtr<mox::KxmAttribute>& pzSource,
                             const mox::KxmSmartPtr<mox::KxmAttribute>& pzTarget);
    // iSide: 1 source, 0 target, other neither.
    void WriteCameraInfo(const mox::KxmSmartPtr<mox::KxmElement>& pzCamera, int iSide);
    // The type is left as given when the camera has none; folders run from
    // the nearest folder up to the root.
    void GetCameraInfo(const mox::KxmSmartPtr<mox::KxmElement>& pzCamera, std::string& strName, std::string& strType,
                       std::vector<std::string>* pastrFolder);
    // "UDFDiff": 0, or 99 after any failure (logged).
    int WriteUDFDiff();
    void WriteUDFDiffEach(const mox::KxmSmartPtr<mox::KxmAttribute>& pzSource,
                          const mox::KxmSmartPtr<mox::KxmAttribute>& pzTarget);
    void WriteUDFInfo(const mox::KxmSmartPtr<mox::KxmElement>& pzUdf, int iSide);

    int32_t nComparedBody = 0;
    int32_t nBodyWithBodyTypeDiff = 0;
    int32_t nSourceBodyWithNoCorreEdge = 0;
    int32_t nSourceBodyWithNoCorreFace = 0;
    int32_t nTargetBodyWithNoCorreEdge = 0;
    int32_t nTargetBodyWithNoCorreFace = 0;
    int32_t nSourceDiffPath = 0;
    int32_t nTargetDiffPath = 0;
    int32_t nOriginalNameAttachedComponent = 0;
    int32_t nTreeNodeWithoutPair = 0; // -1 without occurrence-tree groups
    int32_t nTreeNodePairWithGeometryDiff = 0;
    // Kinds 0 name, 1 part name, 2 part number, 3 instance path matrix,
    // 4 parent assembly.
    int32_t anTreeNodePairWithDiff[5] = {0, 0, 0, 0, 0};

    RkdElemSet setSourceCompRep;
    RkdElemSet setTargetCompRep;
    RkdBodySet setBodyWithVertexDistDiff;
    RkdBodySet setBodyWithEdgeDistDiff;
    RkdBodySet setBodyWithFaceDistDiff;
    RkdElemSet setDiffFailedCompRep;
    RkdBodySet setBodyWithContDiff;
    RkdBodySet setBodyOfGroup102And202;
    RkdBodySet setBodyWithNoCorre;
    RkdBodySet setBodyWithUniqueFace;
    RkdElemSet setSourceRepWithMultiTriangleDistDiff;
    RkdElemSet setTargetRepWithMultiTriangleDistDiff;
    RkdElemSet setRepWithMultiTriangleAttrDiff;
    RkdElemSet setSourceRepWithMultiPolylineDistDiff;
    RkdElemSet setTargetRepWithMultiPolylineDistDiff;
    RkdElemSet setRepWithMultiPolylineAttrDiff;
    RkdElemSet setSourceRepWithMultiPointDistDiff;
    RkdElemSet setTargetRepWithMultiPointDistDiff;
    RkdElemSet setRepWithMultiPointAttrDiff;
    RkdElemSet setRepWithFaceAttrDiff;
    RkdElemSet setRepWithEdgeAttrDiff;
    RkdElemSet setRepWithVertexAttrDiff;
    RkdElemSet setAsmComponentWithAttrDiff;
    RkdElemSet setComponentInstWithAttrDiff;
    RkdElemSet setInstancePathWithAttrDiff;
    RkdElemSet setPartComponentWithAttrDiff;
    RkdElemSet setNoCorreSourceUDF;
    RkdElemSet setNoCorreTargetUDF;
    RkdElemSet setUDFWithDiff;
    RkdCorreAttrMap mapCorreIdToAttrUDFDiffSource;
    RkdCorreAttrMap mapCorreIdToAttrUDFDiffTarget;
    RkdElemSet setSourceAsmComponentWithNoCorrePMI; // root occurrences
    RkdElemSet setTargetAsmComponentWithNoCorrePMI;
    RkdElemSet setSourceRepWithNoCorrePMI;
    RkdElemSet setTargetRepWithNoCorrePMI;
    RkdElemSet setAsmComponentWithPMIDiff;
    RkdElemSet setRepWithPMIDiff;
    RkdElemSet setNoCorreSourceCamera;
    RkdElemSet setNoCorreTargetCamera;
    RkdElemSet setCameraWithDiff;
    RkdCorreAttrMap mapCorreIdToAttrCameraDiffSource;
    RkdCorreAttrMap mapCorreIdToAttrCameraDiffTarget;
    std::map<int32_t, int32_t> mapCameraDiffNumByResultType;
    RkdXmlLogWriter zWriter;
};

#endif
