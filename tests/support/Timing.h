#pragma once

/// Whether this build's wall-clock times say anything of the game's. A sanitised build checks round every access and
/// shares the machine with the other tests of its run, so a bound on how long something takes is asserted only in a
/// build that runs the code as it ships; the sanitised build still runs the same steps for what it checks.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool kTimedAsShipped = false;
#else
inline constexpr bool kTimedAsShipped = true;
#endif
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kTimedAsShipped = false;
#else
inline constexpr bool kTimedAsShipped = true;
#endif
