#pragma once
#include <string_view>

namespace sr {

// The object tags by which behaviours recognise what they touch. Compared whole and
// case-sensitively with the other object's tag in a contact.
namespace tags {
inline constexpr std::string_view hacker = "hacker";
inline constexpr std::string_view atilan = "atilan";                    // the electric shock
inline constexpr std::string_view yer = "yer";                          // ground
inline constexpr std::string_view tas = "tas";                          // stones
inline constexpr std::string_view kutuk = "kutuk";                      // logs
inline constexpr std::string_view hareketli_yer = "hareketli_yer";      // moving platforms
inline constexpr std::string_view yahareketliyer = "yahareketliyer";    // a second kind of moving ground
inline constexpr std::string_view canavar_kafa = "canavar_kafa";        // an enemy's head
inline constexpr std::string_view canavar_govde = "canavar_govde";      // an enemy's body
inline constexpr std::string_view mermi = "mermi";                      // the soldier boss's bullets
inline constexpr std::string_view dusman_obje = "dusman_obje";          // other hostile objects
inline constexpr std::string_view goblin = "goblin";                    // the goblin boss
inline constexpr std::string_view polis = "polis";                      // the police chaser
inline constexpr std::string_view su = "su";                            // water
inline constexpr std::string_view diken = "diken";                      // spikes
inline constexpr std::string_view takilma = "takilma";                  // snag surfaces
inline constexpr std::string_view deneme = "deneme";                    // push-down zones
inline constexpr std::string_view teknolojik_alet = "teknolojik_alet";  // the goal device
inline constexpr std::string_view altin = "altin";                      // gold coins
inline constexpr std::string_view don = "don";                          // turn markers
inline constexpr std::string_view p_zipla = "p_zipla";                  // police jump markers
inline constexpr std::string_view polis_dur = "polis_dur";              // police stop markers

// The platform's tag for the level's camera; found by lookup, never compared in a contact.
inline constexpr std::string_view MainCamera = "MainCamera";
// What an object carries when it needs no tag; no behaviour tests it.
inline constexpr std::string_view Untagged = "Untagged";
}  // namespace tags

// Everything the hacker lands on: a jump may be asked for again after touching one of these.
constexpr bool isHackerGround(std::string_view tag) {
    return tag == tags::yer || tag == tags::tas || tag == tags::kutuk || tag == tags::hareketli_yer ||
           tag == tags::yahareketliyer;
}

}  // namespace sr
