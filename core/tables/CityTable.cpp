/*
 * Builds the program's list of places. A compile-time table of names and coordinates is copied by
 * InitCityTable into the 1-based city arrays of the shared state. SortedCityListItems then reads
 * those arrays, not the table, and returns the names in case-blind alphabetical order for a list
 * control. InitCityTable has to run first, since the listing only sees what CityCount and
 * CityNames hold. Each listed name keeps its entry number beside it, because sorting separates a
 * name's list position from the CityCoords row that holds its coordinates.
 */
#include "core/tables/CityTable.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace lumora {

namespace {

// One place: the name as the program shows it and where the place lies.
struct CityEntry {
    // Stored in CityNames and sorted on character by character, so spelling, spacing and
    // punctuation all affect where it lands in the list; two entries may carry exactly the same
    // text.
    const char* name;
    // Goes to element 1 of the entry's CityCoords row. Written with two decimals here, but held as
    // the nearest float, so a value such as -157.86 is not stored exactly.
    float longitude;  // degrees, East positive, West negative
    // Goes to element 2 of the row; across the table the values run from -53.16 (Punta Arenas) to
    // 71.29 (Barrow).
    float latitude;   // degrees, North positive, South negative
};

// The places in their fixed order; the entry number (position + 1) ties a name
// to its coordinates, and readers that take the first match rely on the order.
// The names keep their spelling, old names and misspellings included, as
// saved configurations hold them; the coordinates are those of the real
// place (the present-day name in the comment where it differs), to two
// decimals, checked against the GeoNames gazetteer by
// tools/gazetteer/check-cities.js. The two names of Rangoon and of Kisangani
// carry two different nearby points each.
// clang-format off
constexpr CityEntry kCities[] = {
    // Grouped by country.
    {"Kabul, Afghanistan", 69.2f, 34.58f},
    {"Algiers, Algeria", 3.06f, 36.75f},
    {"Buenos Aries, Argentina", -58.48f, -34.58f},
    {"Cordoba, Argentina", -64.18f, -31.42f},
    {"Tucuman, Argentina", -65.22f, -26.82f},
    {"Adelaide, Australia", 138.60f, -34.93f},
    {"Alice Springs, Australia", 133.88f, -23.70f},
    {"Brisbane, Australia", 153.03f, -27.47f},
    {"Darwin, Australia", 130.84f, -12.46f},
    {"Melbourne, Australia", 144.96f, -37.81f},
    {"Perth, Australia", 115.86f, -31.95f},
    {"Sydney, Australia", 151.21f, -33.87f},
    {"Vienna, Austria", 16.37f, 48.21f},
    {"Chittagong, Bangladesh", 91.83f, 22.34f},
    {"Brussels, Belgium", 4.35f, 50.85f},
    {"La Paz, Bolivia", -68.15f, -16.50f},
    {"Belem, Brazil", -48.50f, -1.46f},
    {"Belo Horizonte, Brazil", -43.94f, -19.92f},
    {"Brasilia, Brazil", -47.88f, -15.79f},
    {"Curitiba, Brazil", -49.27f, -25.43f},
    {"Fortaleza, Brazil", -38.54f, -3.72f},
    {"Porto Alegre, Brazil", -51.23f, -30.03f},
    {"Recife, Brazil", -34.88f, -8.05f},
    {"Rio De Janeiro, Brazil", -43.18f, -22.91f},
    {"Salvador, Brazil", -38.50f, -12.97f},
    {"Sao Paulo, Brazil", -46.63f, -23.55f},
    {"Belize, Belize", -88.20f, 17.50f},
    {"Sofia, Bulgaria", 23.32f, 42.70f},
    {"Mandalay, Burma", 96.08f, 21.97f},
    {"Rangoon, Burma", 96.16f, 16.80f},  // city centre
    {"Phnom Penh, Cambodia", 104.92f, 11.56f},
    {"Punta Arenas, Chile", -70.92f, -53.16f},
    {"Santiago, Chile", -70.65f, -33.45f},
    {"Chongquing, China", 106.55f, 29.56f},  // Chongqing
    {"Shanghai, China", 121.47f, 31.23f},
    {"Baranquilla, Columbia", -74.80f, 10.96f},
    {"Bogota, Columbia", -74.08f, 4.61f},
    {"Brazzaville, Congo", 15.28f, -4.27f},
    {"Guantanamo Bay, Cuba", -75.15f, 19.90f},  // the bay and its naval base
    {"Havana, Cuba", -82.38f, 23.13f},
    {"Prague, Czech Republic", 14.42f, 50.09f},
    {"Copenhagen, Denmark", 12.57f, 55.68f},
    {"Santo Domingo, Dominican Republic", -69.93f, 18.47f},
    {"Guayaquil, Ecuador", -79.89f, -2.19f},
    {"Quito, Ecuador", -78.52f, -0.22f},
    {"Cairo, Egypt", 31.24f, 30.04f},
    {"San Salvador, El Salvador", -89.19f, 13.69f},
    {"Addis Ababa, Ethiopia", 38.75f, 9.03f},
    {"Asmara, Ethiopia", 38.93f, 15.33f},  // Eritrea today
    {"Helsinki, Finland", 24.94f, 60.17f},
    {"Lyons, France", 4.84f, 45.76f},
    {"Marseilles, France", 5.37f, 43.30f},
    {"Nantes, France", -1.55f, 47.22f},
    {"Nice, France", 7.27f, 43.70f},
    {"Paris, France", 2.35f, 48.86f},
    {"Strasbourg, France", 7.75f, 48.58f},
    {"Cayenne, Fr. Guiana", -52.33f, 4.94f},
    {"Berlin, Germany", 13.40f, 52.52f},
    {"Hamburg, Germany", 9.99f, 53.55f},
    {"Frankfurt, Germany", 8.68f, 50.11f},
    {"Munich, Germany", 11.58f, 48.14f},
    {"Accra, Ghana", -0.19f, 5.60f},
    {"Gibraltar, Gibraltar", -5.35f, 36.14f},
    {"Athens, Greece", 23.73f, 37.98f},
    {"Thessaloniki, Greece", 22.94f, 40.64f},
    {"Narsarssuaq, Greenland", -45.42f, 61.16f},  // Narsarsuaq
    {"Guatemala City, Guatemala", -90.51f, 14.63f},
    {"Georgetown, Guyana", -58.16f, 6.80f},
    {"Port Au Prince, Haiti", -72.34f, 18.54f},
    {"Tegucigalpa, Honduras", -87.21f, 14.08f},
    {"Hong Kong, Hong Kong", 114.17f, 22.32f},
    {"Budapest, Hungary", 19.04f, 47.50f},
    {"Reykjavik, Iceland", -21.94f, 64.15f},
    {"Ahmenabad, India", 72.58f, 23.03f},  // Ahmedabad
    {"Ahmenabad, India", 72.58f, 23.03f},  // Ahmedabad
    {"Bangalore, India", 77.59f, 12.97f},
    {"Bombay, India", 72.88f, 19.08f},
    {"Calcutta, India", 88.36f, 22.57f},
    {"Madras, India", 80.27f, 13.08f},
    {"Nagpur, India", 79.09f, 21.15f},
    {"New Delhi, India", 77.21f, 28.61f},
    {"Jakarta, Indonesia", 106.85f, -6.21f},
    {"Kupang, Indonesia", 123.61f, -10.17f},
    {"Makassar, Indonesia", 119.42f, -5.14f},
    {"Medan, Indonesia", 98.67f, 3.59f},
    {"Palembang, Indonesia", 104.75f, -2.99f},
    {"Surabaya, Indonesia", 112.75f, -7.25f},
    {"Abadan, Iran", 48.30f, 30.34f},
    {"Mashed, Iran", 59.61f, 36.30f},  // Mashhad
    {"Teheran, Iran", 51.39f, 35.69f},
    {"Baghdad, Iraq", 44.36f, 33.31f},
    {"Mosul, Iraq", 43.13f, 36.34f},
    {"Dublin, Ireland", -6.26f, 53.35f},
    {"Shannon, Ireland", -8.86f, 52.70f},
    {"Manokwari, Irian Barat", 134.08f, -0.86f},
    {"Tel Aviv, Israel", 34.78f, 32.08f},
    {"Milan, Italy", 9.19f, 45.46f},
    {"Naples, Italy", 14.27f, 40.85f},
    {"Rome, Italy", 12.50f, 41.90f},
    {"Abidjan, Ivory Coast", -4.01f, 5.35f},
    {"Nagasaki, Japan", 129.87f, 32.75f},
    {"Sapporo, Japan", 141.35f, 43.06f},
    {"Tokyo, Japan", 139.69f, 35.69f},
    {"Amman, Jordan", 35.93f, 31.95f},
    {"Nairobi, Kenya", 36.82f, -1.29f},
    {"Pyongyang, Korea", 125.75f, 39.02f},
    {"Seoul, Korea", 126.98f, 37.57f},
    {"Beirut, Lebanon", 35.50f, 33.89f},
    {"Vilnius, Lithuania", 25.28f, 54.69f},
    {"Monrovia, Liberia", -10.80f, 6.30f},
    {"Benghazi, Libya", 20.07f, 32.12f},
    {"Tananarive, Madagascar", 47.52f, -18.91f},  // Antananarivo
    {"Kuala Lumpur, Malaysia", 101.69f, 3.14f},
    {"Fort De France, Martinique", -61.07f, 14.60f},
    {"Guadalajara, Mexico", -103.35f, 20.67f},
    {"Merida, Mexico", -89.62f, 20.97f},
    {"Mexico City, Mexico", -99.13f, 19.43f},
    {"Monterrey, Mexico", -100.32f, 25.69f},
    {"Vera Cruz, Mexico", -96.13f, 19.18f},
    {"Casablanca, Morocco", -7.59f, 33.57f},
    {"Kathmandu, Nepal", 85.32f, 27.72f},
    {"Amsterdam, Netherlands", 4.90f, 52.37f},
    {"Auckland, New Zealand", 174.76f, -36.85f},
    {"Christchurch, New Zealand", 172.64f, -43.53f},
    {"Wellington, New Zealand", 174.78f, -41.29f},
    {"Managua, Nicaragua", -86.25f, 12.13f},
    {"Lagos, Nigeria", 3.39f, 6.45f},
    {"Bergen, Norway", 5.32f, 60.39f},
    {"Oslo, Norway", 10.75f, 59.91f},
    {"Karachi, Pakistan", 67.01f, 24.86f},
    {"Lahore, Pakistan", 74.34f, 31.55f},
    {"Peshwar, Pakistan", 71.58f, 34.01f},  // Peshawar
    {"Panama City, Panama", -79.52f, 8.98f},
    {"Port Moresby, Papua New Guinea", 147.18f, -9.44f},
    {"Asuncion, Paraguay", -57.64f, -25.28f},
    {"Lima, Peru", -77.04f, -12.05f},
    {"Manila, Philippines", 120.98f, 14.60f},
    {"Krakow, Poland", 19.94f, 50.06f},
    {"Warsaw, Poland", 21.01f, 52.23f},
    {"Lisbon, Portugal", -9.14f, 38.72f},
    {"San Juan, Puerto Rico", -66.11f, 18.47f},
    {"Bucharest, Romania", 26.10f, 44.43f},
    {"Alma Ata, Kazakhstan", 76.95f, 43.26f},  // Almaty
    {"Archangel, Russia", 40.52f, 64.54f},
    {"Kaliningrad, Russia", 20.51f, 54.71f},
    {"Krasnoyarsk, Russia", 92.87f, 56.01f},
    {"Kiev, Ukraine", 30.52f, 50.45f},
    {"Kharkov, Ukraine", 36.23f, 49.99f},
    {"Kuibyshev, Russia", 50.15f, 53.20f},  // Samara
    {"Minsk, Belarus", 27.57f, 53.90f},
    {"Moscow, Russia", 37.62f, 55.76f},
    {"Odessa, Ukraine", 30.73f, 46.48f},
    {"Petropavlovsk, Russia", 158.65f, 53.05f},  // Petropavlovsk-Kamchatsky
    {"Rostov Na Donu, Russia", 39.72f, 47.24f},
    {"Saint Petersburg, Russia", 30.32f, 59.94f},
    {"Sverdlovsk, Russia", 60.61f, 56.84f},  // Yekaterinburg
    {"Tashkent, Uzbekistan", 69.24f, 41.30f},
    {"Tbilisi, Georgia", 44.79f, 41.72f},
    {"Vladivostok, Russia", 131.89f, 43.12f},
    {"Volgograd, Russia", 44.52f, 48.71f},
    {"Dhahran, Saudi Arabia", 50.10f, 26.29f},
    {"Jeddah, Saudi Arabia", 39.17f, 21.49f},
    {"Riyhad, Saudi Arabia", 46.72f, 24.69f},  // Riyadh
    {"Dakar, Senegal", -17.44f, 14.69f},
    {"Singapore, Singapore", 103.85f, 1.29f},
    {"Mogadishu, Somalia", 45.34f, 2.04f},
    {"Cape Town, South Africa", 18.42f, -33.92f},
    {"Johannesburg, South Africa", 28.05f, -26.20f},
    {"Aden, South Yemen", 45.04f, 12.79f},
    {"Barcelona, Spain", 2.17f, 41.39f},
    {"Madrid, Spain", -3.70f, 40.42f},
    {"Valencia, Spain", -0.38f, 39.47f},
    {"Columbo, Sri Lanka", 79.86f, 6.93f},  // Colombo
    {"Khartoum, Sudan", 32.53f, 15.55f},
    {"Paramaribo, Suriname", -55.20f, 5.85f},
    {"Stockholm Sweden", 18.07f, 59.33f},
    {"Zurich, Switzerland", 8.54f, 47.38f},
    {"Taipei, Taiwan", 121.56f, 25.03f},
    {"Dar es Salaam, Tanzania", 39.28f, -6.82f},
    {"Bangkok, Thailand", 100.50f, 13.75f},
    {"Port of Spain, Trinidad", -61.52f, 10.66f},
    {"Tunis, Tunisia", 10.17f, 36.81f},
    {"Adana, Turkey", 35.32f, 37.00f},
    {"Ankara, Turkey", 32.85f, 39.93f},
    {"Istanbul, Turkey", 28.98f, 41.01f},
    {"Izmir, Turkey", 27.14f, 38.42f},
    {"Belfast, N. Ireland", -5.93f, 54.60f},
    {"Birmingham, England", -1.89f, 52.48f},
    {"Bristol, England", -2.59f, 51.45f},
    {"Glasgow, Scotland", -4.25f, 55.86f},
    {"London, England", 0.0f, 51.48f},
    {"Montevideo, Uruguay", -56.19f, -34.90f},
    {"Caracas, Venezuela", -66.90f, 10.49f},
    {"Maracaibo, Venezuela", -71.64f, 10.64f},
    {"Da Nang, Vietnam", 108.22f, 16.07f},
    {"Hanoi, Vietnam", 105.84f, 21.03f},
    {"Ho Chi Minh, Vietnam", 106.63f, 10.82f},
    {"Belgrade, Yugoslavia", 20.46f, 44.82f},
    {"Kisangani, Zaire", 25.19f, 0.52f},  // city centre

    // A second group of places worldwide.
    {"Abuja, Nigeria", 7.49f, 9.06f},
    {"Bangui, Cent. African Rep.", 18.56f, 4.36f},
    {"Beijing, China", 116.40f, 39.90f},
    {"Bordeaux, France", -0.58f, 44.84f},
    {"Bremen, Germany", 8.81f, 53.08f},
    {"Canton, China", 113.26f, 23.13f},  // Guangzhou
    {"Chihuahua, Mexico", -106.07f, 28.64f},
    {"Cuiaba, Brazil", -56.10f, -15.60f},
    {"Cuzco, Peru", -71.97f, -13.53f},
    {"Djibouti, Djibouti", 43.15f, 11.59f},
    {"Douala, Cameroon", 9.70f, 4.05f},
    {"Durban, South Africa", 31.03f, -29.86f},
    {"Hammerfest, Norway", 23.63f, 70.63f},
    {"Hami, China", 93.51f, 42.83f},
    {"Hobart, Tasmania", 147.33f, -42.88f},
    {"Iquique, Chile", -70.14f, -20.21f},
    {"Irkutsk, Russia", 104.30f, 52.29f},
    {"Juba, Sudan", 31.58f, 4.85f},  // South Sudan today
    {"Kempala, Uganda", 32.58f, 0.35f},  // Kampala
    {"Kingston, Jamaica", -76.79f, 18.00f},
    {"Kinshasa, Congo", 15.31f, -4.33f},
    {"Kisangani, Congo", 25.34f, 0.48f},  // Bangoka airport, 17 km east
    {"Kolwezi, Congo", 25.47f, -10.71f},
    {"Kyzyl, Siberia", 94.45f, 51.72f},
    {"Lanzhou, China", 103.83f, 36.06f},
    {"Leeds, England", -1.55f, 53.80f},
    {"Lubumbashi, Congo", 27.48f, -11.66f},
    {"Lusaka, Zambia", 28.28f, -15.42f},
    {"Manaus, Brazil", -60.03f, -3.12f},
    {"Mazatlan, Mexico", -106.41f, 23.22f},
    {"Mecca, Saudi Arabia", 39.83f, 21.42f},
    {"N'Djamena, Chad", 15.04f, 12.11f},
    {"Nagoya, Japan", 136.91f, 35.18f},
    {"Nanjing, China", 118.78f, 32.06f},
    {"Niamey, Niger", 2.11f, 13.51f},
    {"Novosibirsk, Russia", 82.93f, 55.03f},
    {"Ouagadougou, Burkima Faso", -1.52f, 12.37f},
    {"Ouargla, Algeria", 5.33f, 31.95f},
    {"Osaka, Japan", 135.50f, 34.69f},
    {"Plymouth, England", -4.14f, 50.37f},
    {"Rangoon, Myanmar", 96.13f, 16.91f},  // Yangon airport, 12 km north
    {"Sucre, Bolivia", -65.26f, -19.03f},
    {"Trinidad, Bolivia", -64.90f, -14.83f},
    {"Tripoli, Libya", 13.19f, 32.89f},
    {"Ulaanbaator, Mongolia", 106.92f, 47.92f},
    {"Urumchi, China", 87.62f, 43.83f},  // Urumqi
    {"Venice, Italy", 12.33f, 45.44f},
    {"Windhoek, Namibia", 17.08f, -22.56f},
    {"Yakutsk, Siberia", 129.73f, 62.03f},
    {"Anadyr, Siberia", 177.51f, 64.73f},
    {"Magadan, Siberia", 150.80f, 59.57f},

    // Cities of the United States.
    {"Albuquerque, NM, USA", -106.65f, 35.08f},
    {"Anchorage, AK, USA", -149.90f, 61.22f},
    {"Atlanta, GA, USA", -84.39f, 33.75f},
    {"Austin, TX, USA", -97.74f, 30.27f},
    {"Barrow, AK, USA", -156.79f, 71.29f},  // Utqiagvik
    {"Birmingham, AL, USA", -86.80f, 33.52f},
    {"Billings, MT, USA", -108.50f, 45.78f},
    {"Boise, ID, USA", -116.20f, 43.61f},
    {"Boston, MA, USA", -71.06f, 42.36f},
    {"Buffalo, NY, USA", -78.88f, 42.89f},
    {"Charlotte, NC, USA", -80.84f, 35.23f},
    {"Cheyenne, WY, USA", -104.82f, 41.14f},
    {"Chicago, IL, USA", -87.65f, 41.85f},
    {"Cincinnati, OH, USA", -84.51f, 39.10f},
    {"Cleveland, OH, USA", -81.70f, 41.50f},
    {"Columbus, OH, USA", -83.00f, 39.96f},
    {"Corpus Christi, TX, USA", -97.40f, 27.80f},
    {"Dallas, TX, USA", -96.80f, 32.78f},
    {"Denver, CO, USA", -104.99f, 39.74f},
    {"Des Moines, IA, USA", -93.61f, 41.60f},
    {"Detroit, MI, USA", -83.05f, 42.33f},
    {"El Paso, TX, USA", -106.49f, 31.76f},
    {"Eugene, OR, USA", -123.09f, 44.05f},
    {"Fairbanks, AK, USA", -147.72f, 64.84f},
    {"Fargo, ND, USA", -96.79f, 46.88f},
    {"Fort Wayne, IN, USA", -85.14f, 41.13f},
    {"Fresno, CA, USA", -119.79f, 36.75f},
    {"Grand Rapids, MI, USA", -85.67f, 42.96f},
    {"Greensboro, NC, USA", -79.79f, 36.07f},
    {"Honolulu, HI, USA", -157.86f, 21.31f},
    {"Houston, TX, USA", -95.36f, 29.76f},
    {"Indianapolis, IN, USA", -86.16f, 39.77f},
    {"Jackson, MS, USA", -90.18f, 32.30f},
    {"Jacksonville, FL, USA", -81.66f, 30.33f},
    {"Juneau, AK, USA", -134.42f, 58.30f},
    {"Kansas City, MO, USA", -94.58f, 39.10f},
    {"Kodiak, AK, USA", -152.41f, 57.79f},
    {"Las Vegas, NV, USA", -115.14f, 36.17f},
    {"Lexington, KY, USA", -84.50f, 38.04f},
    {"Los Angeles, CA, USA", -118.24f, 34.05f},
    {"Louisville, KY, USA", -85.76f, 38.25f},
    {"Lubbock, TX, USA", -101.86f, 33.58f},
    {"Memphis, TN, USA", -90.05f, 35.15f},
    {"Miami, FL, USA", -80.19f, 25.77f},
    {"Milwaukee, WI, USA", -87.91f, 43.04f},
    {"Minneapolis, MN, USA", -93.26f, 44.98f},
    {"Mobile, AL, USA", -88.04f, 30.69f},
    {"Montgomery, AL, USA", -86.30f, 32.37f},
    {"Nashville, TN, USA", -86.78f, 36.17f},
    {"New Orleans, LA, USA", -90.07f, 29.95f},
    {"New York, NY, USA", -74.01f, 40.71f},
    {"Newark, NJ, USA", -74.17f, 40.74f},
    {"Nome, AK, USA", -165.41f, 64.50f},
    {"North Platte, NE, USA", -100.77f, 41.12f},
    {"Oklahoma City, OK, USA", -97.52f, 35.47f},
    {"Omaha, NE, USA", -95.94f, 41.26f},
    {"Philadelphia, PA, USA", -75.16f, 39.95f},
    {"Phoenix, AZ, USA", -112.07f, 33.45f},
    {"Pittsburgh, PA, USA", -80.00f, 40.44f},
    {"Platinum, AK, USA", -161.81f, 59.01f},
    {"Pocatello, ID, USA", -112.45f, 42.87f},
    {"Portland, ME, USA", -70.26f, 43.66f},
    {"Portland, OR, USA", -122.68f, 45.52f},
    {"Raleigh, NC, USA", -78.64f, 35.78f},
    {"Rapid City, SD, USA", -103.23f, 44.08f},
    {"Reno, NV, USA", -119.81f, 39.53f},
    {"Rochester, NY, USA", -77.61f, 43.16f},
    {"San Antonio, TX, USA", -98.49f, 29.42f},
    {"San Diego, CA, USA", -117.16f, 32.72f},
    {"San Francisco, CA, USA", -122.42f, 37.77f},
    {"Salt Lake City, USA", -111.89f, 40.76f},
    {"Seattle, WA, USA", -122.33f, 47.61f},
    {"Shreveport, LA, USA", -93.75f, 32.53f},
    {"St Louis, MO, USA", -90.20f, 38.63f},
    {"Spokane, WA, USA", -117.43f, 47.66f},
    {"Tampa, FL, USA", -82.46f, 27.95f},
    {"Tucson, AZ, USA", -110.93f, 32.22f},
    {"Tulsa, OK, USA", -95.99f, 36.15f},
    {"Virginia Beach, VA, USA", -75.98f, 36.85f},
    {"Washington, DC, USA", -77.04f, 38.90f},
    {"Wichita, KS, USA", -97.34f, 37.69f},

    // Cities of Canada.
    {"Baker Lake, Canada", -96.07f, 64.32f},
    {"Cartwright, Canada", -57.02f, 53.71f},
    {"Coppermine, Canada", -115.09f, 67.83f},  // Kugluktuk
    {"Edmonton, Canada", -113.49f, 53.55f},
    {"Halifax, Canada", -63.57f, 44.65f},
    {"Ivugivik, Canada", -77.91f, 62.42f},  // Ivujivik
    {"Montreal, Canada", -73.57f, 45.50f},
    {"Moosanee, Canada", -80.65f, 51.27f},  // Moosonee
    {"Quebec, Canada", -71.21f, 46.81f},
    {"Regina, Canada", -104.62f, 50.45f},
    {"St John's, Canada", -52.71f, 47.56f},
    {"Saskatoon, Canada", -106.67f, 52.13f},
    {"Sudbury, Canada", -80.99f, 46.49f},
    {"Thunder Bay, Canada", -89.25f, 48.38f},
    {"Toronto, Canada", -79.38f, 43.65f},
    {"Uranium City, Canada", -108.61f, 59.57f},
    {"Vancouver, Canada", -123.12f, 49.28f},
    {"Winnipeg, Canada", -97.14f, 49.90f},
    {"Yellowknife, Canada", -114.37f, 62.45f},
};
// clang-format on

static_assert(std::size(kCities) <= static_cast<std::size_t>(kCityCapacity));

// Case-blind text order, the order of a sorted list control.
bool ListTextLess(const std::string& a, const std::string& b) {
    // Compares the two names position by position after lower-casing each character, and the first
    // differing position decides. When one name runs out first, the shorter one sorts first.
    // Example: "Da Nang, Vietnam" comes before "Dar es Salaam, Tanzania" because the space (32) is
    // below 'r'. Names equal apart from case are neither less nor greater, so the caller's stable
    // sort leaves them in entry order.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast to unsigned char keeps a negative char value out of std::tolower, whose
        // behaviour is undefined for it. Only letters are folded; space, apostrophe, comma and
        // period keep their codes (32, 39, 44, 46). Example: "Kisangani, Congo" sorts before
        // "Kisangani, Zaire" ('c' before 'z'), even though its entry number is the higher of the
        // two.
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Writes entries 1 through the table's size and leaves element 0 and every row above the last
// entry as they were. A second call stores the same values again. The static_assert on the table
// size keeps the highest entry number within the 401-element arrays.
void InitCityTable(SharedState& s) {
    // The first table row, Kabul, becomes entry 1, and the last row becomes entry CityCount.
    int entry = 1;
    for (const CityEntry& city : kCities) {
        // Longitude and latitude are swapped relative to the usual latitude-first order; readers
        // of CityCoords take [1] as longitude.
        s.CityCoords[entry][1] = city.longitude;
        s.CityCoords[entry][2] = city.latitude;
        // Converts the literal into the std::string held in the state, so the listing reads the
        // state's text and not the table's pointer.
        s.CityNames[entry] = city.name;
        ++entry;
    }
    // Set after the loop, from the table's size, which equals the last entry number written. It
    // fits in int16_t because the size is at most kCityCapacity (400). Readers use it as the
    // bound, so leftover rows above it are never listed.
    s.CityCount = static_cast<int16_t>(std::size(kCities));
}

// Returns one item per entry 1..CityCount, in case-blind alphabetical order of the name. Each item
// carries its entry number, so a selection made in the sorted list can still index CityNames and
// CityCoords directly. It requires CityCount to be at most kCityCapacity, which InitCityTable
// ensures.
std::vector<CityListItem> SortedCityListItems(const SharedState& s) {
    std::vector<CityListItem> items;
    // Taking the larger of CityCount and 0 keeps a negative count from turning into an enormous
    // size_t request. With a count of 0 or less, nothing is reserved, the loop below never runs,
    // and an empty list comes back.
    items.reserve(static_cast<std::size_t>(std::max<int16_t>(s.CityCount, 0)));
    // Items are pushed in entry order, which is the order the stable sort falls back on for names
    // that compare equal.
    for (int16_t i = 1; i <= s.CityCount; ++i) items.push_back({s.CityNames[i], i});
    // std::stable_sort keeps items with case-blind equal names in their pushed order. Example: the
    // two identical "Ahmenabad, India" entries come out with the lower entry number first. An
    // unstable sort could swap them from one call to the next, and the two entries would be picked
    // in either order.
    std::stable_sort(items.begin(), items.end(), [](const CityListItem& a, const CityListItem& b) {
        return ListTextLess(a.text, b.text);
    });
    // Returned by value; the caller owns the vector, and later changes to the state's names do not
    // reach it.
    return items;
}

}  // namespace lumora
