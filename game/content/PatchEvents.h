#pragma once

namespace Game {

// The answers to patch status messages; each sends its operation back to a step.
enum class PatchEvents {
    RetryInitialize,     // after InitFailed: initialise again
    BeginDownload,       // after FilesFound: download the files
    RetryRequestVersion, // after VersionRequestFailed
    RetryUpdateManifest, // after ManifestUpdateFailed
    RetryDownload        // after FileDownloadFailed: a new downloader for what is still missing
};

} // namespace Game
