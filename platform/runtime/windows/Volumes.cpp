#include "runtime/Volumes.h"

#include <windows.h>
#include <winnetwk.h>

namespace runtime {

std::vector<Volume> hostVolumes() {
    const DWORD drives = GetLogicalDrives();
    if (drives == 0)
        throw HostProfile::native().ioError(static_cast<int>(GetLastError()));
    // A drive without a medium must fail quietly here, not ask the user to insert one.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    std::vector<Volume> volumes;
    for (int i = 0; i < 26; ++i) {
        if (!(drives & (DWORD(1) << i)))
            continue;
        Volume volume;
        volume.root = std::string(1, static_cast<char>('A' + i)) + ":\\";
        switch (GetDriveTypeA(volume.root.c_str())) {
        case DRIVE_REMOVABLE:
            volume.kind = Volume::Kind::Removable;
            break;
        case DRIVE_REMOTE:
            volume.kind = Volume::Kind::Network;
            break;
        case DRIVE_CDROM:
            volume.kind = Volume::Kind::Optical;
            break;
        default:
            break;
        }
        if (volume.kind == Volume::Kind::Network) {
            char remote[MAX_PATH];
            DWORD size = sizeof remote;
            if (WNetGetConnectionA(volume.root.substr(0, 2).c_str(), remote, &size) == NO_ERROR)
                volume.name = remote;
        } else if (volume.kind != Volume::Kind::Removable) {
            char label[MAX_PATH + 1];
            if (GetVolumeInformationA(volume.root.c_str(), label, sizeof label, nullptr, nullptr,
                                      nullptr, nullptr, 0))
                volume.name = label;
        }
        volumes.push_back(volume);
    }
    SetErrorMode(previousMode);
    return volumes;
}

} // namespace runtime
