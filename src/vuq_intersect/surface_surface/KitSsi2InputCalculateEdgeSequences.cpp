/*
 * Stores the input of an edge sequence calculation as comma-separated text and reads it back. The
 * first row holds a record name and a version, the second four tolerances; vertex, edge and
 * known-term rows follow, told apart by their first field. A vertex row has to stand before the
 * edges that name it, because the reader looks names up among the rows already read. Both
 * directions finish their work on local data first: the writer builds the whole text before it
 * touches a file, the reader parses every row before it changes an output.
 */
#include "vuq_intersect/surface_surface/KitSsi2InputCalculateEdgeSequences.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLexicalCastUtil.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/KxuCsvParser.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <locale>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace vuq {

namespace {

// Writer and reader share these names, and the reader compares them exactly, so changing one makes
// existing files unreadable or their known terms skipped.
const char* const c_acRecordName = "Ssi2CalculateEdgeSequence";
const char* const c_acKnownTerm = "KnownIntCurveTerm";
const int32_t c_iVersion = 1;

// ------------------------------------------------------------- writing

void st_AppendDouble(std::string* pstrText, double d)
{
    std::string strNumber;
    // One digit before the point and 16 after it make 17 significant digits, enough for a finite
    // double to come back as the same value: 0.1 is written as 1.0000000000000001e-01.
    if (mog_sprintf(strNumber, "%.16e", d) < 0)
        KXU_THROW("mog_sprintf");
    *pstrText += strNumber;
}

void st_AppendInt(std::string* pstrText, int32_t i)
{
    std::string strNumber;
    if (mog_sprintf(strNumber, "%" PRId32, i) < 0)
        KXU_THROW("mog_sprintf");
    *pstrText += strNumber;
}

std::string st_Name(const char* acPrefix, int32_t iNumber)
{
    return KXU_GUARD("MogLexicalCast", [&] { return acPrefix + KxuLexicalCastToString(iNumber); });
}

// Writes every byte into a new file beside the target and renames it
// there: a failed write leaves the target as it was.
void st_WriteFileBeside(const std::string& strTarget, const std::string& strText)
{
    // The temporary file lies in the target's directory, so the rename stays within one file
    // system. With process id 42 the names tried are target.42.tmp, target.42.1.tmp,
    // target.42.2.tmp and so on.
    const std::string strBase = strTarget + "." + std::to_string(static_cast<long long>(::getpid()));
    std::string strTemp;
    int iFd = -1;
    for (int i = 0; i < 100 && iFd < 0; ++i) {
        strTemp = strBase + (i == 0 ? std::string() : "." + std::to_string(i)) + ".tmp";
        // O_EXCL makes the call fail with EEXIST when the name is taken, so an existing file is
        // not overwritten and the next name is tried. Another error would recur with the next name
        // too and ends the search.
        iFd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (iFd < 0 && errno != EEXIST)
            break;
    }
    if (iFd < 0)
        KXU_THROW("ofs.is_open()");
    size_t nDone = 0;
    bool bOk = true;
    while (bOk && nDone < strText.size()) {
        // A write may take only part of the bytes, so the loop goes on from nDone. An interrupted
        // call is repeated; a result of 0 counts as failure, since repeating it could loop
        // forever.
        const ssize_t n = ::write(iFd, strText.data() + nDone, strText.size() - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        bOk = n > 0;
        if (bOk)
            nDone += static_cast<size_t>(n);
    }
    // The data is flushed before the rename, so that the target's name does not come to stand for
    // content that has not reached the disk.
    bOk = bOk && ::fsync(iFd) == 0;
    // close stands first in the expression so that it runs even after an earlier failure; its own
    // error counts too, as it can report a failed write.
    bOk = ::close(iFd) == 0 && bOk;
    if (!bOk) {
        ::unlink(strTemp.c_str());
        KXU_THROW("write");
    }
    // On POSIX the rename replaces an existing target in one step, so a reader sees either the old
    // file or the complete new one.
    if (std::rename(strTemp.c_str(), strTarget.c_str()) != 0) {
        ::unlink(strTemp.c_str());
        KXU_THROW("rename");
    }
}

// ------------------------------------------------------------- reading

// The whole field as one value of T (white space around it allowed), in
// the classic conventions.
template <class T>
T st_ReadValue(const std::string& strValue)
{
    return KXU_GUARD("MogLexicalCast", [&] {
        KXU_ASSERT(!strValue.empty());
        std::istringstream iss(strValue);
        // The classic locale keeps the decimal point and the lack of digit grouping independent of
        // the program's global locale.
        iss.imbue(std::locale::classic());
        T value{};
        iss >> value;
        // std::ws at the end of the text would fail the stream.
        if (iss && !iss.eof())
            iss >> std::ws;
        // The value must use up the whole field: "12" and "12 " pass, while "12x" and "1 2" stop
        // before the end and are refused.
        KXU_ASSERT(!!iss && iss.eof());
        return value;
    });
}

// 32-bit fields go through long, which holds every value the text can
// name within its range, and are refused beyond int32.
int32_t st_ReadInt32(const std::string& strValue)
{
    // Where long has 64 bits, 3000000000 is read here and refused by the range check below; where
    // it has 32, the stream itself fails on it.
    const long lValue = st_ReadValue<long>(strValue);
    KXU_GUARD("MogLexicalCast", [&] { KXU_ASSERT(INT32_MIN <= lValue && lValue <= INT32_MAX); });
    return static_cast<int32_t>(lValue);
}

double st_ReadDouble(const std::string& strValue)
{
    return st_ReadValue<double>(strValue);
}

bool st_StartsWith(const std::string& str, const char* acPrefix)
{
    // A string shorter than the prefix compares unequal, so "Vt" does not start with "Vtx" and
    // needs no length check.
    return str.compare(0, std::char_traits<char>::length(acPrefix), acPrefix) == 0;
}

} // namespace

void KitSsi2Util::WriteInputCalculateEdgeSequences(const char* acPath, const KitSsi2Option& zOption,
                                                   const std::vector<KitSsi2EdgePtr>& vpzEdge,
                                                   const KitSsi2KnownTermList& vKnownTerm)
{
    KXU_GUARD("KitSsi2Util::WriteInputCalculateEdgeSequences", [&] {
        KXU_ASSERT(acPath != nullptr && acPath[0] != '\0');
        std::string strText = c_acRecordName;
        strText += ",";
        st_AppendInt(&strText, c_iVersion);
        strText += "\n";
        const double adOption[4] = {zOption.m_adTol[0], zOption.m_adTol[1], zOption.m_adTol[2], zOption.m_dTol};
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                strText += ",";
            st_AppendDouble(&strText, adOption[k]);
        }
        strText += "\n";

        // Names go by vertex address: a vertex shared by several edges gets one row, while two
        // vertices with equal coordinates get two.
        std::map<const KitSsi2Vertex*, std::string> mapName;
        int32_t nEdge = 0;
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            KXU_ASSERT(!pzEdge.IsNull());
            ++nEdge;
            std::string astrVertex[2];
            for (int i = 0; i < 2; ++i) {
                const KitSsi2Vertex* pzVtx = pzEdge->m_apzVtx[i].Get();
                // A detached edge has null vertices; no vertex row is written for them and the
                // name field in the edge row stays empty.
                if (pzVtx == nullptr)
                    continue;
                auto it = mapName.find(pzVtx);
                if (it == mapName.end()) {
                    // The number is the map's size before insertion plus one, so vertices are
                    // named Vtx1, Vtx2 and so on in the order of first use. The row is written at
                    // once, ahead of the edge that needs it.
                    const std::string strName = st_Name("Vtx", static_cast<int32_t>(mapName.size() + 1));
                    it = mapName.emplace(pzVtx, strName).first;
                    strText += strName;
                    strText += ",";
                    st_AppendInt(&strText, pzVtx->m_iClass);
                    for (double d : {pzVtx->m_adUvDiv[0], pzVtx->m_adUvDiv[1], pzVtx->m_adUvRef[0], pzVtx->m_adUvRef[1]}) {
                        strText += ",";
                        st_AppendDouble(&strText, d);
                    }
                    strText += ",";
                    st_AppendInt(&strText, pzVtx->m_iRefBoundaryPos);
                    strText += "\n";
                }
                astrVertex[i] = it->second;
            }
            strText += st_Name("Edge", nEdge);
            strText += "," + astrVertex[0] + "," + astrVertex[1] + ",";
            // Zero and negative counts both mean an in-patch edge and are written as 0.
            st_AppendInt(&strText, pzEdge->m_nPatchBoundary > 0 ? pzEdge->m_nPatchBoundary : 0);
            strText += "\n";
        }
        for (const std::pair<double, double>& zTerm : vKnownTerm) {
            strText += c_acKnownTerm;
            strText += ",";
            st_AppendDouble(&strText, zTerm.first);
            strText += ",";
            st_AppendDouble(&strText, zTerm.second);
            strText += "\n";
        }
        // Reached only when the whole text exists, so an error while building it leaves the target
        // untouched.
        st_WriteFileBeside(KxuSystemPath(acPath), strText);
    });
}

void KitSsi2Util::WriteInputCalculateEdgeSequences(const char* acPath, const KitSsi2Option& zOption,
                                                   const KitSsi2KnownTermList& vKnownTerm)
{
    // Without edges there are no vertex rows either; the file holds the two leading rows and the
    // known terms.
    WriteInputCalculateEdgeSequences(acPath, zOption, std::vector<KitSsi2EdgePtr>(), vKnownTerm);
}

void KitSsi2Util::ReadInputCalculateEdgeSequences(const char* acPath, KitSsi2Option* pzOption,
                                                  std::vector<KitSsi2EdgePtr>* pvpzEdge,
                                                  KitSsi2KnownTermList* pvKnownTerm, int32_t* piVersion,
                                                  KitSsi2VertexMap* pmapVertex)
{
    KXU_GUARD("KitSsi2Util::ReadInputCalculateEdgeSequences", [&] {
        KXU_ASSERT(acPath != nullptr);
        KXU_ASSERT(pzOption != nullptr && pvKnownTerm != nullptr);
        std::vector<std::vector<std::string>> vvRow;
        MogReadCsvFile(acPath, &vvRow);

        // at() throws on a missing row or field, so a file that is cut short ends in an error
        // instead of a read past the end.
        const std::vector<std::string>& vHead = vvRow.at(0);
        KXU_ASSERT(vHead.at(0) == c_acRecordName);
        const int32_t iVersion = st_ReadInt32(vHead.at(1));

        const std::vector<std::string>& vTol = vvRow.at(1);
        const double adTol[3] = {st_ReadDouble(vTol.at(0)), st_ReadDouble(vTol.at(1)), st_ReadDouble(vTol.at(2))};
        const KitSsi2Option zOption(adTol, st_ReadDouble(vTol.at(3)));

        // Results gather in locals, so a bad row further down leaves the caller's objects as they
        // were.
        std::vector<KitSsi2EdgePtr> vpzEdge;
        KitSsi2KnownTermList vKnownTerm;
        KitSsi2VertexMap mapVertex;
        for (size_t iRow = 2; iRow < vvRow.size(); ++iRow) {
            const std::vector<std::string>& vField = vvRow[iRow];
            if (vField.empty())
                continue;
            const std::string& strKind = vField[0];
            // The full first field, such as Vtx1, is the key. A repeated name replaces the map
            // entry, while edges read before it keep the earlier vertex.
            if (st_StartsWith(strKind, "Vtx")) {
                const double adUvDiv[2] = {st_ReadDouble(vField.at(2)), st_ReadDouble(vField.at(3))};
                const double adUvRef[2] = {st_ReadDouble(vField.at(4)), st_ReadDouble(vField.at(5))};
                mapVertex[strKind] =
                    KitSsi2Vertex::Create(st_ReadInt32(vField.at(1)), adUvDiv, adUvRef, st_ReadInt32(vField.at(6)));
            } else if (st_StartsWith(strKind, "Edge")) {
                const auto itVtx0 = mapVertex.find(vField.at(1));
                const auto itVtx1 = mapVertex.find(vField.at(2));
                // A name not read so far gives a null pointer, which KitSsi2Edge::Create refuses
                // by throwing.
                const KitSsi2VertexPtr pzVtx0 = itVtx0 == mapVertex.end() ? KitSsi2VertexPtr() : itVtx0->second;
                const KitSsi2VertexPtr pzVtx1 = itVtx1 == mapVertex.end() ? KitSsi2VertexPtr() : itVtx1->second;
                const int32_t nPatchBoundary = st_ReadInt32(vField.at(3));
                const KitSsi2EdgePtr pzEdge = KitSsi2Edge::Create(pzVtx0, pzVtx1, nPatchBoundary > 0);
                // The count is set at once: raising it one by one would
                // let a count in the text decide the work.
                if (nPatchBoundary > 0) {
                    KXU_ASSERT(pzEdge->IsPatchBoundary());
                    pzEdge->m_nPatchBoundary = nPatchBoundary;
                }
                // Edges are created and checked even when the caller wants none; without a place
                // in the list such an edge dies at the end of its row and leaves the related lists
                // of its vertices.
                if (pvpzEdge != nullptr)
                    vpzEdge.push_back(pzEdge);
            } else if (strKind == c_acKnownTerm) {
                vKnownTerm.emplace_back(st_ReadDouble(vField.at(1)), st_ReadDouble(vField.at(2)));
            }
        }

        *pzOption = zOption;
        // Parsing is over, and swapping hands the results over without copying them; the caller's
        // former contents go into the locals and are released with them.
        if (pvpzEdge != nullptr)
            pvpzEdge->swap(vpzEdge);
        pvKnownTerm->swap(vKnownTerm);
        if (piVersion != nullptr)
            *piVersion = iVersion;
        // When the map is not asked for, only the vertices that returned edges hold stay alive.
        if (pmapVertex != nullptr)
            pmapVertex->swap(mapVertex);
    });
}

void KitSsi2Util::ReadInputCalculateEdgeSequences(const char* acPath, KitSsi2Option* pzOption,
                                                  KitSsi2KnownTermList* pvKnownTerm, int32_t* piVersion,
                                                  KitSsi2VertexMap* pmapVertex)
{
    // The null edge list makes the full reader check the edge rows without returning them.
    ReadInputCalculateEdgeSequences(acPath, pzOption, nullptr, pvKnownTerm, piVersion, pmapVertex);
}

} // namespace vuq
