CREATE TABLE fverclient (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, CodeClient INTEGER, mnt INTEGER, Modep TEXT, obs TEXT);
CREATE INDEX fverclient_numdoc ON fverclient (Numdoc);
CREATE INDEX fverclient_calendar ON fverclient ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)));
CREATE INDEX fverclient_client ON fverclient (CodeClient);
