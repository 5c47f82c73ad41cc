// The sub-handler of the content of a polygon comp rep's "Rep" element in
// documents before 3.3: the volumes that the ".qox_poly" sub file loaded
// (or placeholders, when the comp rep stays unloaded), their faces by
// polygon group, the point and polyline elements by their numbers in the
// sub file, and the properties of each. What the comp rep itself holds
// (attributes, properties, aliases) goes to the base.
//
// Also here: the unloading of polygon comp reps into temporary files, which
// plugs the polygon writer and reader into the format-3 temporary files.
//
// Missing or empty attributes, and ids, numbers or groups that the sub
// file did not have, are no errors: the element is skipped with its
// content. Failures are logged under the operation's name and thrown on.
#ifndef KPL_POLYGON_REP_SUB_HANDLER_H
#define KPL_POLYGON_REP_SUB_HANDLER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"

#include <cstdint>
#include <map>
#include <string>

namespace vuq {

// What reading a polygon sub file made: its volumes by element id with the
// map from the file's polygon-group keys to the groups of the new set, and
// its polyline and point elements by their numbers in the file.
struct KplPolygonRepLoadedData {
    struct Volume {
        mox::KxmPolygonVolumePtr pzVolume;
        std::map<int64_t, int64_t> mapGroupIndex;
    };
    std::map<int32_t, Volume> mapVolume;
    std::map<int32_t, mox::KxmMultiPolylinePtr> mapPolyline;
    std::map<int32_t, mox::KxmMultiPointPtr> mapPoint;
};

class KplPolygonRepSubHandler : public mox::KelCompRepSubHandler {
public:
    // The reader is not owned.
    explicit KplPolygonRepSubHandler(mox::KelQox3XmlReader* pzReader);
    ~KplPolygonRepSubHandler() override;

    // The comp rep to read and copies of what its sub file made.
    void InitForReading(const mox::KxmCompRepPtr& pzRep, const KplPolygonRepLoadedData& zLoaded);
    // Not empty: the comp rep stays unloaded, this sub file unread, and
    // placeholders stand for its volumes until the comp rep is unloaded.
    void SetUnloadSubFileName(const std::string& strName) { m_strUnloadSubFile = strName; }
    const std::string& GetUnloadSubFileName() const { return m_strUnloadSubFile; }

    void StartHandler() override;
    void EndHandler() override;
    mox::KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                             const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;
    // "vol", "f", "pl" and "pn" texts name the elements read; others go to
    // the base.
    mox::KxmSmartPtr<mox::KxmElement> FindElementInOwnerById(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                                             const std::string& strIdText) override;

private:
    enum Section : int32_t { SECTION_NONE = 0, SECTION_VOLUMES = 1, SECTION_POLYLINES = 2, SECTION_POINTS = 3 };

    KplPolygonRepLoadedData::Volume* StartVolume(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    mox::KxmPolygonFacePtr StartFace(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    mox::KxmMultiPolylinePtr StartPolylineElem(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    mox::KxmMultiPointPtr StartPointElem(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    bool GetIdAndRefFromXml(const XERCES_CPP_NAMESPACE::Attributes& zAttributes, int32_t* piId, int32_t* piRef);
    int64_t GetNewIndexOfPolygonGroup(int64_t iIndex) const;
    mox::KxmPolygonVolumePtr GetCurrentVolume() const;
    mox::KelQox3Sax2SubHandler* GetPropertySubHandlerFor(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
    bool IsUnloadMode() const { return !m_strUnloadSubFile.empty(); }

    mox::KxmCompRepPtr m_pzRep;
    const std::u16string m_strVolumesName;
    const std::u16string m_strVolumeName;
    const std::u16string m_strFacesName;
    const std::u16string m_strFaceName;
    const std::u16string m_strGroupIndexName;
    const std::u16string m_strPolylineElemsName;
    const std::u16string m_strPolylineElemName;
    const std::u16string m_strPointElemsName;
    const std::u16string m_strPointElemName;
    std::string m_strUnloadSubFile;
    KplPolygonRepLoadedData m_zLoaded;
    int32_t m_eSection = SECTION_NONE;
    bool m_bInFaces = false;
    mox::KxmPolygonFacePtr m_pzCurrentFace;
    mox::KxmMultiPolylinePtr m_pzCurrentPolyline;
    mox::KxmMultiPointPtr m_pzCurrentPoint;
    KplPolygonRepLoadedData::Volume* m_pzCurrentVolumeData = nullptr;
    std::map<int32_t, mox::KxmPolygonFacePtr> m_mapFaceById;
    std::map<int32_t, mox::KxmMultiPolylinePtr> m_mapPolylineById;
    std::map<int32_t, mox::KxmMultiPointPtr> m_mapPointById;
};

} // namespace vuq

// Unloads a polygon comp rep into temporary files of the version (major 3
// only; "Not supported QOX version" otherwise), its contents dropped from
// memory. 0 also when the comp rep is unloaded already (nothing is
// written); 99 after logging on every failure, the comp rep then staying
// loaded. Without a symbol mapper one is made from the hatching patterns of
// the comp rep's model. The shared-file flag marks the first save of a comp
// rep read in unloaded mode. Never throws.
int32_t ax_UnloadPolygonRepToTemporaryFileImpl(const mox::KxmCompRepPtr& pzRep, const KutVersionInfo& zVersion,
                                               const mox::KxmPointerSymbolTablePtr& pzSymbolMapper,
                                               int32_t iSharedFile);
int32_t ax_UnloadPolygonRepToTemporaryFileImpl(const mox::KxmCompRepPtr& pzRep, const KutVersionInfo& zVersion);

#endif
