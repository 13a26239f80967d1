CREATE TABLE fVerFour (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, Codefour INTEGER, mnt INTEGER, Modep TEXT, obs TEXT);
CREATE INDEX fVerFour_numdoc ON fVerFour (Numdoc);
CREATE INDEX fVerFour_calendar ON fVerFour ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)));
CREATE INDEX fVerFour_four ON fVerFour (Codefour);
