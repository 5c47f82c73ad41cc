// Unloaded data of a B-rep comp rep kept as version-2 record text: the
// body's header and data records, exactly as in a per-body neutral file of
// version 2, in the data's own temporary file (or, for a body never read,
// the user's per-body input file, which is never deleted).
//
// The first save names the file (the per-body name of ax_GenerateQoxName
// ForBody) and creates it exclusively, with a number added when the name is
// taken; later saves overwrite that file; it is deleted with the data
// unless the file is kept.
#ifndef KFI_QOX2_BODY_UNLOADED_DATA_H
#define KFI_QOX2_BODY_UNLOADED_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"

#include <string>

namespace vuq {

class KfiQox2BodyUnloadedData : public KelCompRepUnloadedData {
public:
    KfiQox2BodyUnloadedData() = default;
    ~KfiQox2BodyUnloadedData() override;

    // The body's records into the data's file, under the data's version
    // (major 2: "zFileVersion.GetVersion() == 2"); the model's output
    // version is as it was afterwards. The version becomes major.minor.0.0.
    void OnSave(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep) override;
    // The records read back into the body; the model's output version stays
    // at the data's version.
    void OnLoad(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep) override;
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override;

    // Data for a body whose records are still in its per-body input file:
    // with bCopy the file is copied to the data's own file, otherwise the
    // data name the input file and keep it. Nothing is read or written to
    // the comp rep.
    void SaveBodyFromInputFile(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, const KutVersionInfo& zVersion,
                               int bCopy);
    // Whether OnSave or OnLoad ran.
    bool IsTouched() const { return GetSecondFlag(); }
};

class KfiQox2BodyUnloadedCallBack : public KelCompRepUnloadedCallBack {
public:
    explicit KfiQox2BodyUnloadedCallBack(const KutVersionInfo& zVersion) : KelCompRepUnloadedCallBack(zVersion) {}
    ~KfiQox2BodyUnloadedCallBack() override;
    KelCompRepUnloadedData* CreateUnloadedData() override;
};

// A new per-body temporary file for the body, created exclusively (mode
// 0600); its full path. Throws ("pzBody != 0", "ax_GenerateQoxNameForBody",
// "the temporary file cannot be created").
std::string st_GenerateQoxNameForBody(_AX_BODY* pzBody);
// The body's header and data read back from the file. 0; 21 ("Error in
// File Open", or "ax_ReadBodyHeaderAndData").
int st_ReadBodyDataFromTemporaryFileForQox1Qox2(_AX_BODY* pzBody, const char* acFileName);

} // namespace vuq

#endif
