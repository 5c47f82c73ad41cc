// The neutral-format kind of a comp rep's unloaded data and its factory. The
// data keep the file version the comp rep is saved with and the symbol
// table that resolves the saved references when it is loaded back; the
// factory hands both to every data object it makes. The version-3 data
// (KelCompRepUnloadedQox3Data) and the version-2 body data derive from
// these classes.
#ifndef KEL_COMP_REP_UNLOADED_DATA_H
#define KEL_COMP_REP_UNLOADED_DATA_H

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KutVersionInfo.h"

#include <string>

namespace vuq {

class KelCompRepUnloadedData : public mox::KxmCompRepUnloadedData {
public:
    // Version unset (-1.-1.-1.-1), no symbol table.
    KelCompRepUnloadedData() = default;
    // Deletes the main document unless it is the shared common main
    // document or the files are to be kept; never throws.
    ~KelCompRepUnloadedData() override;

    // From 3.3 the saved elements keep their persistent ids.
    bool CanKeepPersistId() const override;

    const KutVersionInfo& GetFileVersion() const { return m_zFileVersion; }
    void SetFileVersion(const KutVersionInfo& zVersion) { m_zFileVersion = zVersion; }
    const mox::KxmPointerSymbolTablePtr& GetSymbolTable() const { return m_pzSymbolTable; }
    void SetSymbolTable(const mox::KxmPointerSymbolTablePtr& pzTable) { m_pzSymbolTable = pzTable; }

    // Deletes the file unless the files are kept or nothing is there.
    void RemoveTemporaryFile(const std::string& strPath) const;
    // A regular file exists at the path (current mode); false for an empty path.
    static bool IsExistingFile(const std::string& strPath);
    // The name of the main document that the comp reps of a session share.
    static const char* CommonMainFileName() { return "CommonMain.rep_xml"; }

private:
    KutVersionInfo m_zFileVersion;
    mox::KxmPointerSymbolTablePtr m_pzSymbolTable;
};

class KelCompRepUnloadedCallBack : public mox::KxmCompRepUnloadedDataFactory {
public:
    explicit KelCompRepUnloadedCallBack(const KutVersionInfo& zVersion,
                                        const mox::KxmPointerSymbolTablePtr& pzSymbolTable = nullptr)
        : m_zFileVersion(zVersion), m_pzSymbolTable(pzSymbolTable)
    {
    }
    ~KelCompRepUnloadedCallBack() override;

    // New data with this version and symbol table, saved; owned by the
    // caller. Data that fail to save are deleted and the failure passes on.
    mox::KxmCompRepUnloadedData* CreateData(mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep) override;
    // The data object of the derived kind, not yet saved.
    virtual KelCompRepUnloadedData* CreateUnloadedData() = 0;

    const KutVersionInfo& GetFileVersion() const { return m_zFileVersion; }
    const mox::KxmPointerSymbolTablePtr& GetSymbolTable() const { return m_pzSymbolTable; }

private:
    KutVersionInfo m_zFileVersion;
    mox::KxmPointerSymbolTablePtr m_pzSymbolTable;
};

} // namespace vuq

#endif
