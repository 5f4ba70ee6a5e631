// The events table: commonly cited ages, each with its source, oldest first.
#include "core/model/famous_events.h"

namespace aeon {

const std::array<FamousEvent, 21> kFamousEvents = {{
    // Age of the universe from the cosmic microwave background: 13.798 +/- 0.037 Gyr.
    {"Urknall", 13'798'000'000, "Planck Collaboration 2013, Ergebnisse XVI"},
    // Oldest dated Milky Way star: ~13.2 Gyr.
    {"Entstehung der Milchstraße", 13'200'000'000, "Frebel et al. 2007 (HE 1523-0901)"},
    // Calcium-aluminium-rich inclusions, the first solids of the solar system: 4.5682 Gyr.
    {"Entstehung der Sonne", 4'568'000'000, "Bouvier & Wadhwa 2010, Nature Geoscience"},
    // Age of the Earth from meteorites and lead isotopes: 4.54 Gyr.
    {"Entstehung der Erde", 4'540'000'000, "Dalrymple 2001, Geol. Soc. Spec. Publ. 190"},
    // Lunar zircons: the Moon formed 4.51 Gyr ago.
    {"Entstehung des Mondes", 4'510'000'000, "Barboni et al. 2017, Science Advances"},
    // Jack Hills zircon: 4.404 Gyr.
    {"Älteste Minerale der Erde", 4'404'000'000, "Wilde et al. 2001, Nature"},
    // Biogenic graphite at Isua: 3.7 Gyr.
    {"Erste Spuren von Leben", 3'700'000'000, "Ohtomo et al. 2014, Nature Geoscience"},
    // Cyanobacterial oxygen, the Great Oxidation Event: 2.4 Gyr.
    {"Photosynthese füllt die Luft mit Sauerstoff", 2'400'000'000, "Lyons et al. 2014, Nature"},
    // First eukaryotes: ~1.8 Gyr.
    {"Erste komplexe Zellen (Eukaryoten)", 1'800'000'000,
     "Knoll et al. 2006, Phil. Trans. R. Soc. B"},
    // Ediacaran biota: ~575 Myr.
    {"Erste große Vielzeller (Ediacara)", 575'000'000,
     "Narbonne 2005, Annu. Rev. Earth Planet. Sci."},
    // Base of the Cambrian: 538.8 Myr.
    {"Kambrische Explosion", 538'800'000, "ICS Chronostratigraphische Tabelle 2023"},
    // Cryptospores: ~470 Myr.
    {"Erste Landpflanzen", 470'000'000, "Wellman et al. 2003, Nature"},
    // Tiktaalik: 375 Myr.
    {"Erste Wirbeltiere an Land", 375'000'000, "Daeschler et al. 2006, Nature"},
    // Eoraptor and kin: ~233 Myr.
    {"Erste Dinosaurier", 233'000'000, "Langer et al. 2010, Biological Reviews"},
    // Cretaceous-Paleogene boundary: 66.0 Myr.
    {"Aussterben der Dinosaurier", 66'000'000, "Renne et al. 2013, Science"},
    // Sahelanthropus: ~7 Myr.
    {"Erste Homininen", 7'000'000, "Brunet et al. 2002, Nature"},
    // Jebel Irhoud: ~300,000 years.
    {"Homo sapiens", 300'000, "Hublin et al. 2017, Nature"},
    // Sulawesi cave art: ~40,000 years.
    {"Erste Höhlenmalereien", 40'000, "Aubert et al. 2014, Nature"},
    // Base of the Holocene: 11,700 years.
    {"Ende der letzten Eiszeit", 11'700, "Walker et al. 2009, J. Quaternary Sci."},
    // Göbekli Tepe and the first farming: ~11,000 years.
    {"Beginn der Landwirtschaft", 11'000, "Zeder 2011, Current Anthropology"},
    // Great Pyramid of Giza, c. 2560 BC: ~4,580 years.
    {"Pyramiden von Gizeh", 4'580, "Lehner 1997, The Complete Pyramids"},
}};

}  // namespace aeon
